// Real play on the headless host, with the draw list built. The saves go to the host's files in memory:
// the program writes them on a thread of its own, so a frame timed here is the game's alone, and never
// waits on a disk.

#include "harness/autopilot.hpp"
#include "harness/crowded_run.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace murk {
namespace {

void report(benchmark::State& bench, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    bench.counters["mean_ms"] =
        std::reduce(milliseconds.begin(), milliseconds.end()) / std::ssize(milliseconds);
    bench.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    bench.counters["max_ms"] = milliseconds.back();
}

/// One iteration is one frame. With `nuke`, the crowd is not kept up but nuked as the timing starts.
void measure(benchmark::State& bench, CrowdedRun::Scene scene, bool nuke) {
    CrowdedRun run{scene};
    const int crowd = run.zombies();
    if (nuke) run.hold(Key::space);

    std::vector<double> milliseconds;
    double instances = 0;
    double marks = 0;
    double zombies = 0;
    for ([[maybe_unused]] auto frame : bench) {
        if (!nuke) run.keep_up();
        run.pilot.steer();
        const auto start = std::chrono::steady_clock::now();
        run.run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

        bench.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000);
        // All that the room holds, the marks on the floor among them.
        const auto laid = run.world().marks().size();
        marks += static_cast<double>(laid);
        instances += static_cast<double>(run.world().population().entries().size() + laid);
        zombies += nuke ? crowd : run.zombies();
    }
    if (nuke && run.zombies() > crowd / 10) bench.SkipWithError("the nuke did not go off");
    if (!run.exists(Kind::objplay_weapon)) bench.SkipWithError("the run has ended");

    bench.counters["instances"] = {instances, benchmark::Counter::kAvgIterations};
    bench.counters["marks"] = {marks, benchmark::Counter::kAvgIterations};
    bench.counters["zombies"] = {zombies, benchmark::Counter::kAvgIterations};
    report(bench, std::move(milliseconds));
}

void add(const char* name, CrowdedRun::Scene scene, int frames, bool nuke = false) {
    benchmark::RegisterBenchmark(name, measure, scene, nuke)
        ->Iterations(frames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace murk

int main(int argc, char** argv) {
    using namespace murk;
    // First, while the heap is as fresh as it is in a real game.
    add("nuke_wave_46", CrowdedRun::wave_46, 60, true);
    add("wave_12", CrowdedRun::wave_12, 2000);
    add("wave_46", CrowdedRun::wave_46, 2000);
    add("pacifism_1200", CrowdedRun::pacifism_1200, 2000);
    add("boss_1", CrowdedRun::boss_1, 2000);
    add("boss_2", CrowdedRun::boss_2, 2000);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
