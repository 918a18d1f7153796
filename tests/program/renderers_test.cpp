// Each renderer that SDL offers, its software one among them, draws the game as GL does.

#include "harness/crowded_run.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "program/desk.hpp"

namespace murk {
namespace {

/// Of each colour of each pixel of the pictures at an eighth of their size, where what one renderer
/// smooths and another does not averages out, out of 255. A soft band laid down as a black sheet, or not
/// at all, goes far beyond.
constexpr double likeness = 4.5;

Impression seen_small(SdlWindow& window, const DrawList& list) {
    const Vec size = list.view.size();
    return impression_of(window, list, rounded(size.x / 8), rounded(size.y / 8));
}

std::unique_ptr<SdlWindow> window_drawn_by(const char* driver) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    auto window =
        std::make_unique<SdlWindow>(driver, Vec{16, 9}, Artwork{MURK_DATA_DIR, sprite_table(), font_sizes()});
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    return window;
}

struct LongRenderers : testing::Test {
    /// Draws each frame under every renderer, so that each keeps what it keeps from frame to frame.
    void compare(const std::string& scene, Play& play, int frames, const std::function<void()>& step) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            const Impression expected = seen_small(*gl, play.world().picture());
            for (const auto& [name, window] : others)
                EXPECT_LT(seen_small(*window, play.world().picture()).difference_from(expected), likeness)
                    << scene << " under " << name << ", frame " << frame;
        }
    }
    void compare(const std::string& scene, Play& play, int frames = 1) {
        compare(scene, play, frames, [&] { play.run(); });
    }
    /// Long enough for a stain to lie still and be kept.
    void compare(const std::string& scene, CrowdedRun& run) {
        compare(scene, run, 12, [&] {
            run.keep_up();
            run.pilot.steer();
            run.run();
        });
    }

    Desk desk;
    std::unique_ptr<SdlWindow> gl = window_drawn_by("opengl");
    const std::pair<const char*, std::unique_ptr<SdlWindow>> others[2]{
        {"software", window_drawn_by("software")}, {"opengles2", window_drawn_by("opengles2")}};
};

TEST_F(LongRenderers, DrawTheMenusAndTheirDialogsAsGLDoes) {
    Play title{{}, Room::roomquobrix_new};
    title.run_until([&] { return title.exists(Kind::lightning_obj); });
    compare("the title in the rain", title.run(60));
    Play menu{{}, Room::menuroom};
    compare("the quit question", menu.run(30).tap(Key::escape).run(30));
    Play pick{{.zombiecoins = 175}, Room::levelselectings};
    compare("the mode pick's question", pick.run(30).click(Kind::picklevel2), 30);
}

TEST_F(LongRenderers, DrawAWaveInEachArenaAsGLDoes) {
    for (const auto& [scene, name] : {std::pair{CrowdedRun::wave_12, "No Escape"},
                                      {CrowdedRun::Scene{Mode::cornered, 12, Gun::shotgun, 0}, "Cornered"},
                                      {CrowdedRun::Scene{Mode::pacifism, 12, Gun::none, 300}, "Pacifism"}}) {
        CrowdedRun run{scene};
        compare(name, run);
    }
}

TEST_F(LongRenderers, DrawTheBossesAsGLDoes) {
    for (const auto& [scene, name] :
         {std::pair{CrowdedRun::boss_1, "the first boss"}, {CrowdedRun::boss_2, "the second boss"}}) {
        CrowdedRun run{scene};
        compare(name, run);
    }
}

} // namespace
} // namespace murk
