// Each renderer that SDL offers, its software one among them, draws the game as GL does.

#include "harness/crowded_run.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "program/desk.hpp"

#include <fstream>

namespace murk {
namespace {

/// Of any colour of any cell of 32 x 32 pixels, out of 255. What one renderer smooths and another does not
/// averages out within a cell, and leaves up to 11. A soft band laid down without either of its two blends
/// leaves its stains black or glowing, by 39 and more; as a black sheet, or not at all, by far more.
constexpr double likeness = 20;

double difference(SdlWindow& window, SdlWindow& other, const DrawList& list) {
    const Vec size = list.view.size();
    const int columns = rounded(size.x / 32);
    const int rows = rounded(size.y / 32);
    return impression_of(window, list, columns, rows)
        .largest_difference_from(impression_of(other, list, columns, rows));
}

std::unique_ptr<SdlWindow> window_drawn_by(const char* driver) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    auto window =
        std::make_unique<SdlWindow>(driver, Vec{16, 9}, Artwork{MURK_DATA_DIR, sprite_table(), font_sizes()});
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    return window;
}

/// Starts the count of the most memory that the process has held afresh, from what it holds now.
void restart_resident_peak() {
    std::ofstream{"/proc/self/clear_refs"} << "5";
}

/// The most memory that the process has held since the count started, in bytes.
long resident_peak() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) * 1024;
    throw std::runtime_error{"the system does not tell the peak of memory"};
}

struct LongRenderers : testing::Test {
    /// Draws each frame under every renderer, so that each keeps what it keeps from frame to frame.
    void compare(const std::string& scene, Play& play, int frames, const std::function<void()>& step) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (const auto& [name, window] : others)
                EXPECT_LT(difference(*window, *gl, play.world().picture()), likeness)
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

// The menus' flash is a small white square made a thousand times larger, and a raindrop's streak sweeps
// in from far beyond the screen: what lies beyond the picture costs neither time nor memory.
TEST_F(LongRenderers, DrawWhatReachesFarBeyondThePictureWithinTheMemoryOfThePicture) {
    DrawList list{.view = {0, 0, menu_size.x, menu_size.y}};
    list.commands = {DrawRect{{0, 0, menu_size.x, menu_size.y}, {40, 60, 30}},
                     DrawSprite{.sprite = Sprite::screen_flash, .scale = 1000, .alpha = 0.7},
                     DrawLine{{-2400, -1800}, {200, 300}, 4, {128, 128, 128}, 0.8}};
    for (const auto& [name, window] : others) {
        SCOPED_TRACE(name);
        restart_resident_peak();
        const long before = resident_peak();
        std::ignore = window->renderer().picture_of(list);
        EXPECT_LT(resident_peak() - before, 64L << 20);
        EXPECT_LT(difference(*window, *gl, list), likeness);
    }
}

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
