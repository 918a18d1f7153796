#pragma once

#include <malloc.h>

namespace murk {

/// Left to itself, the allocator learns to keep large blocks that are freed, and the atlas pages that
/// come and go then leave tens of megabytes of holes.
inline void give_large_blocks_back_at_once() {
    constexpr int large = 256 << 10;
    ::mallopt(M_MMAP_THRESHOLD, large);
}

} // namespace murk
