/*
 * Provides a tiny game for testing the engine's order of events without real game content. A test
 * puts cues such as "ant step" into the scripts, spawns actors and runs frames; each event with a
 * cue is noted in the diary, and its script, if it has one, is run. The actors reach both through
 * the stage that made their kinds.
 */
#pragma once

#include "support/test.hpp"

#include <map>

namespace murk::toy {

// A game of three kinds in two families, and two rooms, with nothing of Murkvandel in it.
inline constexpr Kind ant{0};
inline constexpr Kind bee{1};
inline constexpr Kind cat{2};
inline constexpr Kind insect{3};
inline constexpr Kind flier{4};
inline constexpr Room first_room{0};
inline constexpr Room second_room{1};
inline constexpr Sprite disc{1};
inline constexpr Sprite plank{2};

// Looked up by a kind's number, so the order must follow the constants above: ant is 0 and flier
// is 4.
inline constexpr std::string_view names[]{"ant", "bee", "cat", "insect", "flier"};
// Row 0 is a filler, since disc is 1 and plank is 2. The plank reaches 100 to the left of its
// position and not to the right: at (100, 100) it covers x from 0 to 100 and y from 98 to 102.
inline constexpr SpriteInfo sprites[]{
    {"none"},
    {"disc", 4, {-10, -10, 10, 10}, MaskForm::circle, {-10, -10, 10, 10}},
    {"plank", 1, {-100, -2, 0, 2}, MaskForm::box, {-100, -2, 0, 2}},
};

/// Writes each event that has a script into the diary, as "ant step", and runs the script.
struct Stage {
    using Script = std::function<void(Instance&)>;

    class Actor final : public Instance {
    public:
        explicit Actor(Stage* stage) : stage_{*stage} {}

    private:
        // An event without a cue leaves no trace, which keeps the diary to what a test asks about.
        void act(const std::string& event) {
            const auto cue = stage_.scripts.find(std::string{names[index_of(kind())]} + ' ' + event);
            if (cue == stage_.scripts.end()) return;
            // Noted before the script runs, so events that the script itself sets off come later
            // in the diary. The iterator stays good if the script adds cues, as a map does not
            // move its entries.
            stage_.diary.push_back(cue->first);
            if (cue->second) cue->second(*this);
        }

        void on_create() override { act("create"); }
        void on_destroy() override { act("destroy"); }
        void on_room_start() override { act("room start"); }
        void on_room_end() override { act("room end"); }
        void on_reply(const Reply& /*reply*/) override { act("reply"); }
        void on_begin_step() override { act("begin step"); }
        void on_alarm(int alarm) override { act("alarm " + std::to_string(alarm)); }
        void on_input() override { act("input"); }
        void on_step() override { act("step"); }
        void on_touch(Instance& other) override {
            act("touch " + std::string{names[index_of(other.kind())]});
        }
        void on_outside_view() override { act("outside"); }
        void on_end_step() override { act("end step"); }
        void on_animation_end() override { act("animation end"); }
        void on_draw(Canvas& canvas) override {
            act("draw");
            draw_self(canvas);
        }

        Stage& stage_;
    };

    // The first tick is done before a test begins. No cue exists yet, so it leaves the diary
    // empty.
    Stage() { world.tick(); }

    // Each kind is given this stage's address for its actors, so the stage must not move while the
    // world lives. Ant and cat each list the other in their touches, the cat by way of the family
    // insect; the bee lists none.
    Content content() {
        Content toys{Kinds{names}, {{{400, 300}}, {{400, 300}, no_sprite, {{bee, {50, 50}}}}}, sprites};
        toys.kinds.add<Actor>(ant, {.sprite = disc, .touches = {cat}, .families = {insect}}, this);
        toys.kinds.add<Actor>(
            bee, {.sprite = disc, .depth = Depth{5}, .families = {insect, flier}, .solid = true}, this);
        toys.kinds.add<Actor>(cat, {.sprite = plank, .touches = {insect}}, this);
        return toys;
    }

    // Looking a cue up by [] adds an empty script, so the event is noted and nothing is run. A
    // script already there is kept.
    void watch(std::initializer_list<const char*> cues) {
        for (const char* cue : cues)
            scripts[cue];
    }
    Instance& spawn(Kind kind, Vec at = {100, 100}) { return world.spawn({kind, at}); }
    void run(int frames = 1) {
        while (frames-- > 0)
            world.tick();
    }

    // Scripts and diary come before the world because actors use them in their events, and members
    // are destroyed in reverse order. The host comes before it too, as the world is built with its
    // ports.
    std::map<std::string, Script> scripts;
    std::vector<std::string> diary;
    HeadlessHost host{Device::windows, sound_table()};
    World world{content(), host.ports(), nullptr};
};

} // namespace murk::toy
