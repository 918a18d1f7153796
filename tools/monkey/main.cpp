// Lets the monkey loose for a long time. It is most telling in the `sanitize` preset.

#include "harness/rampage.hpp"

#include <iostream>

namespace {

constexpr int frames_per_rampage = 3000;

int run(double frames_wanted, std::uint64_t first) {
    long frames = 0;
    int faults = 0;
    auto number = first;
    for (; static_cast<double>(frames) < frames_wanted; ++number) {
        // A sanitizer ends the program, so the number has to be out beforehand.
        std::clog << "rampage " << number << '\r' << std::flush;
        murk::Rampage rampage{number};
        try {
            rampage.run(frames_per_rampage);
        } catch (const std::exception& fault) {
            std::cout << fault.what() << std::endl;
            ++faults;
        }
        frames += rampage.frames_played();
    }
    std::cout << frames << " frames in " << number - first << " rampages, " << faults << " faults\n";
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int count, char** arguments) {
    const auto frames = murk::to_number(count > 1 ? arguments[1] : "");
    const auto first = murk::to_number(count > 2 ? arguments[2] : "0");
    if (frames && first) return run(*frames, static_cast<std::uint64_t>(murk::rounded(*first)));
    std::cerr << "usage: murkvandel-monkey FRAMES [FIRST-RAMPAGE]\n";
    return 2;
}
