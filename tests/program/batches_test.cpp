// The real renderer at the busiest moment of the game: each batch is a draw call, and a software
// renderer pays for every one.

#include "harness/crowded_run.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "program/desk.hpp"

namespace murk {
namespace {

TEST(LongRenderer, DrawsTheLargestWaveInAtMostFiftyBatches) {
    Desk desk;
    CrowdedRun run{CrowdedRun::wave_46};
    for (int frame = 0; frame < 240; ++frame) {
        run.keep_up();
        run.pilot.steer();
        run.run();
    }
    ASSERT_GT(run.zombies(), 300);

    const ScratchFolder folder;
    EXPECT_LE(desk.window().renderer().write_png(run.world().picture(), folder.path() + "/wave.png"), 50);
}

} // namespace
} // namespace murk
