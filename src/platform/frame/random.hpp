#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace murk {

/// SplitMix64: the same draws from the same seed with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_{seed} {}

    /// From 0 up to, but not including, `limit`.
    double real(double limit) { return static_cast<double>(next() >> 11) * 0x1p-53 * limit; }
    double real(double low, double limit) { return low + real(limit - low); }
    /// From 0 to `highest`, both included.
    int whole(int highest) { return static_cast<int>(real(highest + 1)); }
    int whole(int lowest, int highest) { return lowest + whole(highest - lowest); }
    bool one_in(int chances) { return whole(chances - 1) == 0; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return std::data(choices)[whole(static_cast<int>(std::size(choices)) - 1)];
    }
    template <class Choice>
    Choice pick(std::initializer_list<Choice> choices) {
        return choices.begin()[whole(static_cast<int>(choices.size()) - 1)];
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

} // namespace murk
