// Records what every frame of many rampages shows, as digests, and checks the game against such a record:
// a change that should leave the game as it was must leave every frame the same.
//
//   murkvandel-trace record FILE [ROUNDS [FRAMES]]
//   murkvandel-trace compare FILE

#include "harness/rampage.hpp"
#include "harness/trace.hpp"
#include "player/ammunition.hpp"
#include "shell/mode.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace murk {
namespace {

/// One rampage's frames; a fault ends it early.
struct Run {
    std::vector<std::uint64_t> digests;
    std::string fault;
};

/// The monkey seldom lives to pick up the better guns, so most runs begin with one of them in hand, and
/// ammunition for all of them.
void arm(Rampage& rampage, std::uint64_t number) {
    State& state = rampage.play().state();
    Random random{number * 7 + 1};
    if (!mode_of(rampage.play().room()) || state.gun == Gun::none || random.one_in(4)) return;
    std::vector<Gun> better;
    for (const GunRow& row : every_gun())
        if (row.magazine) better.push_back(row.gun);
    state.gun = random.pick(better);
    for (const Gun gun : better)
        *ammunition_of(state, gun) = 400;
}

Run run(std::uint64_t number, int frames) {
    Run run;
    Rampage rampage{number};
    arm(rampage, number);
    try {
        while (rampage.frames_played() < frames && !rampage.play().world().has_ended()) {
            rampage.play_frame();
            run.digests.push_back(trace_of(rampage.play()).digest());
        }
    } catch (const std::exception& fault) {
        run.fault = fault.what();
    }
    return run;
}

/// Some rounds through every room, and then as many again of the rampages that begin in play, where
/// most of the game is.
std::vector<std::uint64_t> numbers_for(std::size_t rounds) {
    const auto round = Rampage::round_length();
    std::vector<std::uint64_t> numbers;
    for (std::uint64_t number = 0; number < rounds * round; ++number)
        numbers.push_back(number);
    for (auto number = rounds * round; numbers.size() < 2 * rounds * round; ++number)
        if (mode_of(Rampage{number}.play().room())) numbers.push_back(number);
    return numbers;
}

std::vector<Run> run_all(std::span<const std::uint64_t> numbers, int frames) {
    std::vector<Run> runs(numbers.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned worker = 0; worker < std::max(1U, std::thread::hardware_concurrency()); ++worker)
        workers.emplace_back([&] {
            for (auto at = next++; at < numbers.size(); at = next++)
                runs[at] = run(numbers[at], frames);
        });
    workers.clear();
    return runs;
}

void write(std::ostream& out, const Run& run) {
    out << std::hex;
    for (const std::uint64_t digest : run.digests)
        out << ' ' << digest;
    out << std::dec << '\n' << run.fault << '\n';
}

Run read(std::istream& in) {
    Run run;
    std::string line;
    std::getline(in, line);
    std::istringstream digests{line};
    for (std::uint64_t digest = 0; digests >> std::hex >> digest;)
        run.digests.push_back(digest);
    std::getline(in, run.fault);
    return run;
}

int record(const std::string& file, std::size_t rounds, int frames) {
    const auto numbers = numbers_for(rounds);
    std::ofstream out{file};
    out << rounds << ' ' << frames << '\n';
    long played = 0;
    for (const Run& run : run_all(numbers, frames)) {
        write(out, run);
        played += std::ssize(run.digests);
    }
    std::cout << played << " frames of " << numbers.size() << " rampages recorded in " << file << '\n';
    return out ? 0 : 1;
}

int compare(const std::string& file) {
    std::ifstream in{file};
    std::size_t rounds = 0;
    int frames = 0;
    if (!(in >> rounds >> frames)) {
        std::cerr << file << " holds no record\n";
        return 2;
    }
    in.ignore();
    const auto numbers = numbers_for(rounds);
    const auto runs = run_all(numbers, frames);
    int differing = 0;
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        const Run was = read(in);
        const Run& is = runs[at];
        const auto [old_end, new_end] = std::ranges::mismatch(was.digests, is.digests);
        if (old_end == was.digests.end() && new_end == is.digests.end() && was.fault == is.fault) continue;
        if (differing++ == 0)
            std::cout << "rampage " << numbers[at] << " differs first at frame "
                      << old_end - was.digests.begin() << " (" << was.digests.size() << " frames recorded, "
                      << is.digests.size() << " played)\n";
    }
    std::cout << differing << " of " << numbers.size() << " rampages differ\n";
    return differing == 0 ? 0 : 1;
}

} // namespace
} // namespace murk

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    const auto number = [&](std::size_t at, double otherwise) {
        return words.size() > at ? murk::to_number(words[at]).value_or(-1) : otherwise;
    };
    if (words.size() >= 2 && words.size() <= 4 && words[0] == "record" && number(2, 4) > 0 &&
        number(3, 3000) > 0)
        return murk::record(words[1], static_cast<std::size_t>(number(2, 4)),
                            static_cast<int>(number(3, 3000)));
    if (words.size() == 2 && words[0] == "compare") return murk::compare(words[1]);
    std::cerr << "usage: murkvandel-trace record FILE [ROUNDS [FRAMES]]\n"
                 "       murkvandel-trace compare FILE\n";
    return 2;
}
