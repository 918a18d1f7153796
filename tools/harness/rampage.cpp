/*
 * Derives a whole game from one number: the start, the save, the head start and the monkey's seed.
 * Construction begins the play, which the monkey then works while the watchdog checks it after
 * each frame. Once the frames are played, run has the monkey leave the room; an exception on the
 * way is thrown again with the number, frame and room.
 */
#include "harness/rampage.hpp"

#include "shell/mode.hpp"

#include <bit>
#include <stdexcept>

namespace murk {
namespace {

struct Start {
    Room room;
    Device device;
};

// The order, room by room and device by device within each, decides which start a number means, so
// a change to this list gives the same numbers other games.
std::vector<Start> all_starts() {
    std::vector<Start> starts;
    for (std::size_t index = 0; index < room_names().size(); ++index)
        for (const Device device : {Device::windows, Device::ios, Device::android})
            if (const auto room = static_cast<Room>(index); is_entered_on(room, device))
                starts.push_back({room, device});
    return starts;
}

/// A new player, with just about the price of one thing or another.
Saved poor_save(Random& random) {
    constexpr double amounts[]{0, 0, 14, 15, 24, 25, 30, 49, 50, 99, 100, 149, 150, 250};
    return {.zombiebucks = random.pick(amounts), .zombiecoins = random.pick(amounts)};
}

Saved rich_save(Random& /*random*/) {
    return {.finishtutorial = 1, .firstgame = 1, .zombiebucks = 5000, .zombiecoins = 5000};
}

Saved finished_save(Random& random) {
    Saved save = poor_save(random);
    save.playerskin = random.whole(9);
    save.finishtutorial = save.firstgun = save.firstpause = save.corneredyes = 1;
    save.firstgame = 2;
    save.highscorez = save.highscorez2 = save.highscorez3 = save.deadzombie = save.deaditem = 1e6;
    save.statdamage = save.statspeed = 2;
    save.stathealth = 0.52;
    save.statmagnet = 5;
    save.ach.values.fill(1);
    save.u_skin.values.fill(1);
    return save;
}

/// Every value is a double, which spares a list of them.
Saved mangled_save(Random& random) {
    constexpr double oddities[]{-1.7e308, -3e9, -1,   -0.5, 0,     1e-300, 0.5, 1.9,  2,
                                10,       14.5, 49.5, 99.5, 149.5, 1e4,    3e9, 1e19, 1.7e308};
    // The cast takes Saved to be doubles and nothing else: a member of another type would have its
    // bytes overwritten as if it were one.
    auto values = std::bit_cast<std::array<double, sizeof(Saved) / sizeof(double)>>(
        random.pick({rich_save, finished_save})(random));
    const int one_in = random.pick({1, 3, 10});
    for (double& value : values)
        if (random.one_in(one_in)) value = random.pick(oddities);
    return std::bit_cast<Saved>(values);
}

/// An edited file can leave the player unable to walk or to do harm.
bool can_pass_lessons(const Saved& save) {
    return save.statspeed >= 1 && save.statspeed <= 2 && save.statdamage >= 1;
}

Play begin(std::uint64_t number) {
    constexpr Saved (*saves[])(Random&){poor_save, rich_save, finished_save, mangled_save};
    const auto starts = all_starts();
    const auto [room, device] = starts[number % starts.size()];
    // Adding the round gives a start another save each time: with 10 starts, number 3 gives start
    // 3 the mangled save (3 % 4), and number 13 gives it the poor one ((3 + 1) % 4).
    const auto make_save = saves[(number % starts.size() + number / starts.size()) % std::size(saves)];

    // Inverted, so that the save does not share its seed with the constructor's Random.
    Random random{~number};
    const std::string services = random.one_in(2) ? "[Services]\nboard_host=boards.example\n" : "";
    return {make_save(random), room, {.device = device, .seed = number, .more_settings = services}};
}

} // namespace

Rampage::Rampage(std::uint64_t number)
    : number_{number}, play_{begin(number)}, monkey_{play_, number}, watchdog_{play_} {
    if (!mode_of(play_.room())) return;
    // Unaided, the monkey would hardly live to see a boss, let alone all that he can do.
    Random random{number};
    play_.state().level += random.pick({0, 0, 4, 4, 9, 14, 24});
    frames_unharmed_ = random.pick({0, 2500});
    if (frames_unharmed_ > 0) monkey_.fight_for(random.whole(frames_unharmed_));
}

std::size_t Rampage::round_length() {
    return all_starts().size();
}

void Rampage::run(int frames) {
    try {
        while (frames_played_ < frames && !play_.world().has_ended())
            play_frame();
        // The frames of the way out are counted and checked too, so frames_played() can end above
        // the number asked for.
        if (!is_tutorial(play_.room()) || can_pass_lessons(play_.state()))
            monkey_.find_way_out([this] { after_frame(); });
    } catch (const std::exception& fault) {
        throw std::runtime_error{"rampage " + std::to_string(number_) + ", frame " +
                                 std::to_string(frames_played_) + ", in " +
                                 std::string{room_names()[index_of(play_.room())]} + ": " + fault.what()};
    }
}

void Rampage::play_frame() {
    if (frames_played_ < frames_unharmed_) play_.state().health = 100;
    monkey_.play_frame();
    after_frame();
}

void Rampage::after_frame() {
    // Counted before the check: a fault that the watchdog finds after the first frame is reported
    // as frame 1, an exception from within that frame as frame 0.
    ++frames_played_;
    watchdog_.check();
}

} // namespace murk
