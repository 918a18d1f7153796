#pragma once

#include <iterator>

namespace murk {

/// A row of a table by `level`. It holds until the next row begins.
template <class Value>
struct Band {
    int from;
    Value value;
};

/// The first band also serves every level below it.
template <class Bands>
constexpr auto at_level(const Bands& bands, int level) {
    auto value = std::begin(bands)->value;
    for (const auto& band : bands)
        if (level >= band.from) value = band.value;
    return value;
}

} // namespace murk
