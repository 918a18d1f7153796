/*
 * Compares the state after each frame with the one before it and with the one at the start, and
 * throws a logic_error at the first broken rule. The purse and purchase checks look at the save
 * alone, while those for dialogs and loops look at the live instances and the audio. The only
 * memory between frames is the previous save and the count of idly locked frames.
 */
#include "harness/watchdog.hpp"

#include "economy/stats.hpp"
#include "player/guns/arsenal.hpp"
#include "shell/mode.hpp"

#include <stdexcept>

namespace murk {
namespace {

void require(bool holds, const char* fault) {
    if (!holds) throw std::logic_error{fault};
}

/// A gun's loop that the pause lets play on.
bool plays_through_pause(Sound sound) {
    // A gun without silenced_by rules does not count here, so its loop has to stop in the pause.
    return std::ranges::any_of(every_gun(), [&](const GunRow& row) {
        return row.rules.sound == sound && row.rules.silenced_by && !row.rules.silenced_by->pause;
    });
}

} // namespace

void Watchdog::check() {
    check_purses();
    check_purchases();
    check_dialogs();
    check_loops();
    // Has to come last: the purchase checks need the save of the frame before, and would otherwise
    // see no payment at all.
    previous_ = play_.state();
}

// The floor is the lower of zero and the opening balance: a start with 30 may fall to 0, a start
// with -5 no lower than -5.
void Watchdog::check_purses() const {
    const Saved& now = play_.state();
    // An edited file can begin in debt.
    for (const auto purse : {&Saved::zombiecoins, &Saved::zombiebucks})
        require(!below(now.*purse, std::min(first_.*purse, 0.0)), "a balance is negative");
}

void Watchdog::check_purchases() const {
    const Saved& now = play_.state();
    const bool has_paid = now.zombiecoins < previous_.zombiecoins;
    if (play_.room() == Room::skinmenu)
        require(!has_paid || now.u_skin != previous_.u_skin, "a skin was paid for twice");
    // Asks the earlier save, since the purchase itself may set corneredyes in the same frame as
    // the payment.
    if (play_.room() == Room::levelselectings)
        require(!has_paid || previous_.corneredyes != 1, "Cornered was paid for twice");
    if (play_.room() != Room::statslevel) return;
    // A stat may change only if it could still improve the frame before, so the step that reaches
    // the limit passes and the next one throws.
    for (const Stat& stat : stats)
        require(now.*stat.value == previous_.*stat.value || stat.can_improve(previous_),
                "a stat was raised past its limit");
}

void Watchdog::check_dialogs() {
    std::vector<Kind> open;
    for (const auto& [instance, serial, kind] : play_.world().population().entries()) {
        const bool is_dialog = instance->depth == Depth::dialog || kind == Kind::score_submission ||
                               kind == Kind::obj_subs || kind == Kind::submission_failure;
        // Entries that are no longer live are left out, so a closed dialog does not clash with the
        // next one.
        if (is_dialog && instance->is_live()) open.push_back(kind);
    }
    if (open.size() > 1)
        throw std::logic_error{std::string{kind_names()[index_of(open[1])]} + " has opened over " +
                               std::string{kind_names()[index_of(open[0])]}};
    require(!open.empty() || !play_.exists(Kind::obj_makebackblack), "a dimmer has outlived its dialog");

    // Nothing heeds the lock in the start-up, a run, the phones' range or the notes; what follows frees it.
    const bool is_heeded = play_.room() >= Room::mainroom && play_.room() != Room::tutorialroom &&
                           !play_.exists(Kind::pause) && !play_.exists(Kind::tut_next);
    // The test for the start-up rests on the order of Room: whatever comes before mainroom is
    // exempt.
    const bool is_idle = is_heeded && play_.state().questionask.is_held() && open.empty();
    // One frame without the fault sets the count back to 0, so only an unbroken stretch of three
    // seconds throws.
    frames_locked_for_nothing_ = is_idle ? frames_locked_for_nothing_ + 1 : 0;
    require(frames_locked_for_nothing_ < 3 * frames_per_second, "the dialog lock is held with no dialog");
}

void Watchdog::check_loops() const {
    const bool is_fighting = play_.exists(Kind::objplay_weapon) || play_.exists(Kind::obj_play_pacifist);
    for (std::size_t index = 0; index < sound_table().size(); ++index) {
        const auto sound = static_cast<Sound>(index);
        // Infinite seconds left mark a loop; sounds that end by themselves need no check.
        if (std::isfinite(play_.host.audio[sound].seconds_left) || sound == Sound::themesong) continue;
        if (plays_through_pause(sound) && play_.exists(Kind::pauseshow)) continue;
        // Rain belongs only in rooms without a mode and the slot's spin only while leverdown
        // exists; the other loops need one of the two player kinds.
        const bool belongs = sound == Sound::snd_rain       ? !mode_of(play_.room())
                             : sound == Sound::spinningslot ? play_.exists(Kind::leverdown)
                                                            : is_fighting;
        if (!belongs) throw std::logic_error{std::string{sound_table()[index].name} + " is left looping"};
    }
}

} // namespace murk
