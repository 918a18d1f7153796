/*
 * Runs the end of a run, from noticing the death to showing the results. A test watches the health
 * and spawns the death screen, which stops the loops, freezes the room and sets an alarm for each
 * result. The totals appear one by one, followed by the button bar and the badge where the room
 * belongs to a mode. A new best is saved at the start, and the badge only celebrates it later.
 */
#include "player/guns/arsenal.hpp"
#include "runend/board.hpp"
#include "runend/kinds.hpp"
#include "shell/frozen_picture.hpp"
#include "shell/slide.hpp"

namespace murk {
namespace {

// Health has to drop below -20, so a player at 0 or at exactly -20 is not yet dead.
constexpr double lowest_health = -20;
constexpr Slide panel_slide{Heading::left, 40, 16};

struct Reveal {
    int frame;
    Placement total;
};

// The index of an entry is also its alarm's number, so alarm 2 goes off at frame 65 and brings
// showtotalzomb. Entries can be added without renumbering, as the bar and the badge take the
// numbers after the last one.
constexpr Reveal reveals[]{
    {25, {Kind::showtotallevels, {1030, 160}}}, {45, {Kind::showotalpowerups, {1030, 280}}},
    {65, {Kind::showtotalzomb, {1030, 400}}},   {85, {Kind::showtotalshots, {1030, 520}}},
    {105, {Kind::showtotalscore, {1030, 630}}},
};

// In the order of Mode.
constexpr Kind bars[]{Kind::finaloptionsobj, Kind::finaloptionsobj_2, Kind::finaloptionsobjpacive};
// Mode's order puts Cornered second and Pacifism third, hence 3 before 2. Sorting these by name
// would swap the two badges.
constexpr Kind badges[]{Kind::showhighscore, Kind::showhighscore3, Kind::showhighscore2};

class CounterReset final : public Object {
    void on_create() override { state().shotsfired = state().powerups = state().zombieskilled = 0; }
};

/// It freezes with the rest of the room, and so strikes once a run.
class DeathTest final : public Object {
    void on_step() override {
        if (!below(state().health, lowest_health)) return;
        play(Sound::pickupsf);
        spawn(Kind::youdiedshow, {});
    }
};

class BestBadge final : public Object {
public:
    void celebrate() {
        visible = true;
        play(Sound::pickupsf);
        play(Sound::highscorevoice);
    }

private:
    void on_create() override { scale = 2; }
    void on_step() override { rays_angle_ -= 0.5; }

    void on_draw(Canvas& canvas) override {
        constexpr Vec middle{32, 0}; // Clear of the total's text.
        // Drawn before the badge itself, so that the rays turn behind it.
        canvas.sprite({.sprite = Sprite::best_badge_rays,
                       .at = position + middle,
                       .scale = scale,
                       .angle = rays_angle_});
        draw_self(canvas);
    }

    double rays_angle_ = 0;
};

/// Freezes the room for good and brings on the results, one after another.
class DeathScreen final : public Object {
    /// Each of the reveals has the alarm of its index.
    enum Alarm { show_bar = std::size(reveals), show_badge };

    void on_create() override {
        spawn(Kind::stopadd_obj, {});
        // The submit buttons post `score`, so the run's result is copied there before they can
        // appear.
        state().score = state().levelscore;
        ports().ads.hide_slot(0);
        audio().stop(Sound::zombsiren);
        for (const Sound loop : loops_silenced_by(&Silencers::death_screen))
            audio().stop(loop);

        // The results are spawned after this, or they would be frozen along with the room.
        world().freeze_all_but(*this);
        spawn(Kind::dead_screenback, {});
        spawn(Kind::deadshow, {}).scale = 1.666;
        spawn(Kind::finishdude_dead, {-320, 550});
        spawn(Kind::object97, {1600, 83}).scale = {0.75, 1.05};
        for (int alarm = 0; const Reveal& reveal : reveals)
            arm(alarm++, reveal.frame);

        const auto mode = mode_of(room());
        // Without a mode the totals still come, as their alarms are already set, but there is no
        // best score, bar or badge.
        if (!mode) return;
        mode_ = *mode;
        record_best();
        arm(show_bar, 105);
        // Twenty frames after the last total and the bar, which share frame 105.
        arm(show_badge, 125);
    }

    /// At once, for the player may leave before the badge comes.
    void record_best() {
        double& best = state().*board_of(mode_).best;
        // Matching the old best is not a new one, and nothing is saved then.
        is_new_best_ = below(best, state().levelscore);
        if (!is_new_best_) return;
        best = state().levelscore;
        writevars();
    }

    void on_alarm(int alarm) override {
        if (alarm == show_bar) {
            spawn(bars[index_of(mode_)], {1090, 844});
        } else if (alarm == show_badge) {
            // The cast relies on each kind in `badges` being registered as a BestBadge, as
            // add_death_screen() does.
            auto& badge = World::as<BestBadge>(spawn(badges[index_of(mode_)], {1450, 650}));
            // The badge is spawned in either case but starts out invisible; without a new best it
            // stays so.
            if (is_new_best_) badge.celebrate();
        } else {
            play(Sound::finishgunshots);
            play(Sound::finishgunshots2);
            world().spawn(reveals[alarm].total);
        }
    }

    Mode mode_{};
    bool is_new_best_ = false;
};

} // namespace

void add_death_screen(Kinds& kinds) {
    kinds.add<CounterReset>(Kind::collectglobals, {});
    kinds.add<DeathTest>(Kind::checkifdead, {});
    kinds.add<DeathScreen>(Kind::youdiedshow, {});
    kinds.add<FrozenPicture>(Kind::dead_screenback, {.depth = Depth::screenshot}, &State::DeadScreenShot);
    kinds.add(Kind::deadshow, {.sprite = Sprite::deadshow, .depth = Depth::panel});
    kinds.add<SlideIn>(Kind::object97, {.sprite = Sprite::object97, .depth = Depth::panel}, panel_slide);
    for (const Kind badge : badges)
        kinds.add<BestBadge>(badge, {.sprite = Sprite::best_badge, .depth = Depth::badge, .visible = false});
}

} // namespace murk
