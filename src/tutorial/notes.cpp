/*
 * Leads the player through the notes after the tutorial and after the first death. The rooms form
 * chains in a table, and the next button looks up the current room there to find where to go.
 * Other objects save progress or hand out gold as their room opens, and one holds the button back
 * until the gold has been dealt with.
 */
#include "tutorial/notes.hpp"

#include "economy/stats.hpp"
#include "player/guns/arsenal.hpp"
#include "shell/button.hpp"
#include "tutorial/kinds.hpp"

namespace murk {
namespace {

struct Link {
    Room from;
    Room to;
};

// The first row that matches is taken, so a room should stand only once under `from`. A room
// without a row leaves the button without effect.
constexpr Link links[]{
    // After the tutorial
    {Room::room_tut_finish, Room::freepower_note},
    {Room::freepower_note, Room::tut_freepower},
    {Room::tut_freepower, Room::rtut_gold},
    {Room::rtut_gold, Room::rtut_pause},
    {Room::rtut_pause, Room::mainroom},
    // After the first death
    {Room::rtut_ded, Room::rtut_leader},
    {Room::rtut_leader, Room::menuroom},
};

/// Holds back at first, so that a player who is still firing does not click the note away unread.
class NextButton final : public Button {
public:
    NextButton() : Button{{.lock = Lock::ignored}} {}

private:
    // Starts after the alarms that Button uses itself; a lower number would clash with them.
    enum Alarm { appear = first_free_alarm };

    void on_create() override {
        alpha = 0;
        arm(appear, room() == Room::tut_freepower ? 10 : 80);
        for (const Sound loop : loops_silenced_by(&Silencers::notes))
            audio().stop(loop);
    }

    void on_alarm(int /*appear*/) override { clickme_ = true; }

    void on_step() override {
        // Takes 20 steps to become opaque, but clicks count from the moment `clickme_` is set.
        if (clickme_) alpha = std::min(alpha + 0.05, 1.0);
    }

    void act() override {
        const auto* link = std::ranges::find(links, room(), &Link::from);
        // An early click is dropped, not remembered, so the player has to click again.
        if (!clickme_ || link == std::end(links)) return;
        if (room() == Room::tut_freepower) hand_out_pocket_money();
        go_to(link->to);
    }

    void hand_out_pocket_money() {
        // Gold is set while bones are added: 40 bones become 70 after a click, or 65 by pad.
        state().zombiecoins = 10;
        state().zombiebucks += was_clicked_by_pad() ? 25 : 30;
        writevars();
    }

    bool clickme_ = false;
};

class Congratulation final : public SlideIn {
public:
    Congratulation() : SlideIn{congratulation_slide} {}

private:
    void on_create() override {
        SlideIn::on_create();
        state().finishtutorial = 1;
        // Tops up only a player who cannot pay for one upgrade: with nothing they get exactly the
        // price, and with the price or more they keep what they have.
        if (below(state().zombiecoins, Stat::price)) state().zombiecoins += Stat::price;
        writevars();
        play(Sound::pickupsf);
        play(Sound::congrats_snd);
    }
};

/// Lets the player go on once the gold is spent, or if there is nothing left to spend it on.
class UpgradeWatcher final : public Object {
    void on_step() override {
        // Without the second test, a player with gold but nothing left to improve would never see
        // the button. The flag keeps it from being spawned again in every later step.
        if (check_ || (!below(state().zombiecoins, Stat::price) && can_upgrade())) return;
        check_ = true;
        spawn(Kind::tut_next, next_button_place);
    }

    [[nodiscard]] bool can_upgrade() const {
        return std::ranges::any_of(stats, [this](const Stat& stat) { return stat.can_improve(state()); });
    }

    bool check_ = false;
};

// Being created is all it does: it records that the notes after the first death have been seen,
// and saves that at once.
class LastNote final : public Object {
    void on_create() override {
        state().firstgame = 2;
        writevars();
    }
};

} // namespace

void add_notes(Kinds& kinds) {
    kinds.add<NextButton>(Kind::tut_next, button_traits(Sprite::tut_next));
    kinds.add<Congratulation>(Kind::congratsobj, {Sprite::congratsobj, Depth::panel});
    kinds.add<UpgradeWatcher>(Kind::freegold_thentut, {});
    kinds.add<LastNote>(Kind::finishedleaderboards, {});
}

} // namespace murk
