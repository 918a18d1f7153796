// Draws every room, the staged scenes and all sprites into PNG files, with the real renderer.

#include "gallery/scenes.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "platform/sdl/sdl_window.hpp"

#include <algorithm>
#include <iostream>

namespace murk {
namespace {

// Saves the scenes as PNG files through a real window's renderer, and passes over those whose name
// lacks the filter text.
class PngGallery final : public Gallery {
public:
    PngGallery(std::filesystem::path folder, std::string filter)
        : folder_{std::move(folder)}, filter_{std::move(filter)} {
        create_directories(folder_);
    }

    // Filtering happens here, after the scene has been played, so a filter saves the drawing but
    // not the play.
    void take(const std::string& scene, const DrawList& picture) override {
        std::string name = scene;
        // The name is changed before it is compared, so a filter has to be written with hyphens:
        // "boss_1" would match nothing.
        std::ranges::replace(name, '_', '-'); // Some scenes are named for their room.
        if (name.find(filter_) == std::string::npos) return;
        const int batches = window_.renderer().write_png(picture, folder_ / (name + ".png"));
        std::cout << name << ".png (" << batches << " batches)\n";
    }

private:
    std::filesystem::path folder_;
    std::string filter_;
    // The window lives as long as the gallery, so all pictures share one renderer and its loaded
    // data.
    SdlWindow window_{"Gallery", {320, 180}, {find_data_folder("murkvandel"), sprite_table(), font_sizes()}};
};

// The stages run in this order and share nothing but the gallery, so a new one can go in at any
// place.
constexpr void (*stages[])(Gallery&){
    stage_every_room,     stage_shell_scenes,  stage_player_scenes,      stage_drop_scenes,
    stage_arena_scenes,   stage_zombie_scenes, stage_boss_scenes,        stage_run_end_scenes,
    stage_money_scenes,   stage_shop_scenes,   stage_achievement_scenes, stage_tutorial_scenes,
    stage_contact_sheets,
};

} // namespace
} // namespace murk

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: murkvandel-gallery FOLDER [PART-OF-NAME]\n";
        return 2;
    }
    murk::PngGallery gallery{argv[1], argc > 2 ? argv[2] : ""};
    int failures = 0;
    // An exception ends the rest of its own stage, while pictures already taken stay and later
    // stages still run. The exit code is 1 if any stage failed, and 2 is kept for a missing folder
    // argument.
    for (const auto stage : murk::stages) {
        try {
            stage(gallery);
        } catch (const std::exception& error) {
            std::cerr << "a scene failed: " << error.what() << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
