// The waves of the two shooting modes. Wave n is spawned, and fought, at `level` n + 1.

#include "enemies/bands.hpp"
#include "enemies/kinds.hpp"
#include "enemies/scatter.hpp"
#include "enemies/waves/announcement.hpp"

namespace murk {
namespace {

// Holds for 6, 11, 16 and so on up to 46. Level 51 also leaves 1 when divided by 5 but lies past
// the limit, so it gets an ordinary group.
constexpr bool is_boss_level(int level) {
    return level >= 6 && level <= 46 && level % 5 == 1;
}

// Paid as the wave starts, for the level just reached: nothing at 2, 5000 at 5, 10, 15 and 20,
// otherwise 1500, so level 25 pays 1500 again.
constexpr int wave_bonus(int level) {
    if (level <= 2) return 0;
    return level <= 20 && level % 5 == 0 ? 5000 : 1500;
}

struct Group {
    Kind kind;
    double per_level;
};

// The rate halves at 5, the level from which start_wave also sends a second group at 2.5: level 4
// gets 20 walkers at once, level 8 gets 20 and later 20 more.
constexpr Band<Group> no_escape_groups[]{
    {0, {Kind::zombiewalker, 5}},    {5, {Kind::zombiewalker, 2.5}}, {27, {Kind::zombiewalker, 3}},
    {32, {Kind::zombiewalker, 3.5}}, {42, {Kind::zombiewalker, 5}},
};

// From 22 the main group changes to zombiewalker while the second group stays zombiewalker2, so
// the later waves mix the two.
constexpr Band<Group> cornered_groups[]{
    {0, {Kind::zombiewalker2, 5}},   {5, {Kind::zombiewalker2, 2.5}}, {9, {Kind::zombiewalker2, 2}},
    {22, {Kind::zombiewalker, 2.5}}, {27, {Kind::zombiewalker, 3}},   {32, {Kind::zombiewalker, 3.5}},
    {42, {Kind::zombiewalker, 5}},
};

struct Extras {
    int level;
    int big_walkers;
    int mice;
};

// Matched by exact level, unlike the bands: 11 has a row, while 12 has none and falls through to
// the general extras. Level 6 has no row either, so its boss comes without extras.
constexpr Extras listed_extras[]{
    {7, 2, 3},   {8, 3, 5},   {9, 3, 8},   {10, 4, 10}, {11, 1, 3},  {16, 2, 8},
    {21, 3, 12}, {26, 4, 15}, {31, 5, 15}, {36, 6, 20}, {41, 7, 25}, {46, 8, 30},
};
constexpr int first_level_of_general_extras = 12;

/// What a mode's waves are made of.
struct Roster {
    std::span<const Band<Group>> main_groups;
    Kind second_group;
    Kind mouse;
};

/// Waits for a clear field, announces the next wave and spawns it.
class WaveGenerator : public Object {
protected:
    explicit WaveGenerator(const Roster& roster) : roster_{roster} {}

    void on_create() override {
        state().level = 1;
        state().levelscore = 0;
    }

    [[nodiscard]] virtual bool is_field_clear() const { return !exists(Kind::wave_holders); }

    virtual void spawn_extras() {
        if (!spawn_listed_extras(roster_.mouse) && state().level >= first_level_of_general_extras)
            spawn_general_extras();
    }

    /// Tells whether the level has a row.
    bool spawn_listed_extras(Kind mouse) {
        const auto* row = std::ranges::find(listed_extras, state().level, &Extras::level);
        if (row == std::end(listed_extras)) return false;
        spawn_beasts(row->big_walkers, mouse, row->mice);
        return true;
    }

    void spawn_general_extras() { spawn_beasts(random().whole(5, 7), roster_.mouse, 15); }

private:
    enum Alarm { spawn_wave, spawn_second_group, announce };

    virtual void start_boss_fight() = 0;

    void on_step() override {
        if (waiting_ || !is_field_clear()) return;
        // Set at once so that later steps, which still find the field empty, do not arm the alarm
        // again. From here 30 frames pass to the banner and 50 more to the spawn.
        waiting_ = true;
        arm(announce, 30);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        case announce:
            arm(spawn_wave, 50);
            announce_wave(*this);
            break;
        case spawn_wave: start_wave(); break;
        case spawn_second_group:
            spawn_group({roster_.second_group, 2.5});
            waiting_ = false;
            break;
        }
    }

    void start_wave() {
        // Raised first, since the bonus, the group sizes and the extras all go by the new level.
        const int level = ++state().level;
        state().levelscore += wave_bonus(level);
        if (is_boss_level(level))
            start_boss_fight();
        else
            spawn_group(at_level(roster_.main_groups, level));

        // While a second group is due this stays true, so killing the first group early cannot
        // bring on the next wave. Below level 5 and on boss levels only is_field_clear holds the
        // next wave back.
        waiting_ = level >= 5 && !is_boss_level(level);
        if (waiting_) arm(spawn_second_group, level == 5 ? 200 : 300);
        spawn_extras();
    }

    void spawn_group(Group group) { scatter(*this, group.kind, rounded(group.per_level * state().level)); }

    void spawn_beasts(int big_walkers, Kind mouse, int mice) {
        scatter(*this, Kind::zombiewalker_big, big_walkers, {200, 200});
        scatter(*this, mouse, mice);
    }

    Roster roster_;
    bool waiting_ = false; ///< From a clear field until the whole of the next wave is out.
};

class NoEscapeGenerator final : public WaveGenerator {
public:
    NoEscapeGenerator() : WaveGenerator{{no_escape_groups, Kind::zombiewalker, Kind::zombiemouse}} {}

private:
    void on_create() override {
        WaveGenerator::on_create();
        // Also part of is_field_clear: left true, it would keep the first wave from being
        // announced.
        state().thereisboss = false;
    }

    [[nodiscard]] bool is_field_clear() const override {
        return WaveGenerator::is_field_clear() && !state().thereisboss;
    }

    void start_boss_fight() override {
        spawn(Kind::obj_Boss, {854, -308});
        for (const Kind kind : {Kind::checkforboss, Kind::boss_zombiegenerator, Kind::floatboss})
            spawn(kind);
    }
};

class CorneredGenerator final : public WaveGenerator {
public:
    CorneredGenerator() : WaveGenerator{{cornered_groups, Kind::zombiewalker2, Kind::zombiemouse2}} {}

private:
    void on_create() override {
        WaveGenerator::on_create();
        state().boss2angle = 0;
    }

    [[nodiscard]] bool is_field_clear() const override {
        return WaveGenerator::is_field_clear() && !exists(Kind::cornered_wave_holders) &&
               !exists(Kind::boss2_shield);
    }

    void start_boss_fight() override {
        spawn(Kind::boss2_drop_init, {1926, -186});
        spawn(Kind::boss2_zombiegenerator);
    }

    /// The late bosses bring both rows, and mice of both kinds.
    void spawn_extras() override {
        // At 26 the lines below give 5 to 7 big walkers with 15 zombiemouse2, then the row's 4 big
        // walkers with 15 zombiemouse. Earlier boss levels get their row alone, if they have one.
        if (state().level < 26 || !is_boss_level(state().level)) return WaveGenerator::spawn_extras();
        spawn_general_extras();
        spawn_listed_extras(Kind::zombiemouse);
    }
};

} // namespace

void add_wave_generators(Kinds& kinds) {
    kinds.add<NoEscapeGenerator>(Kind::levelgenerator1, {.visible = false});
    kinds.add<CorneredGenerator>(Kind::levelgenerator3, {.visible = false});
}

} // namespace murk
