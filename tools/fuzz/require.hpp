#pragma once

#include <cstdio>
#include <cstdlib>

namespace murk {

/// The fuzzer keeps any input that ends the program.
inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

} // namespace murk
