#pragma once

#include <vector>

namespace murk {

/// Like `reserve`, but writes to the memory, for only then does the system really provide it.
template <class Item>
void reserve_pages(std::vector<Item>& items, std::size_t count) {
    const auto size = items.size();
    if (count > size) items.resize(count);
    items.resize(size);
}

} // namespace murk
