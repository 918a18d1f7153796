/*
 * Runs a frame of the world with the save file held throughout.
 */
#include "shell/game.hpp"

namespace murk {

Game::Game(Content content, const Ports& ports)
    : save_file{ports.files}, settings{ports.files}, world{std::move(content), ports, this} {}

void Game::tick() {
    const bool had_health = state.health > 0;
    save_file.hold();
    world.tick();
    // Raised in the frame health runs out, not in those after.
    if (had_health && state.health <= 0) world.raise_health_exhausted();
    save_file.release();
}

} // namespace murk
