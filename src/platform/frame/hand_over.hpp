#pragma once

#include <iterator>
#include <vector>

namespace murk {

/// Moves all that is waiting to the end of `taker`.
template <class Item>
void hand_over(std::vector<Item>& waiting, std::vector<Item>& taker) {
    taker.insert(taker.end(), std::move_iterator{waiting.begin()}, std::move_iterator{waiting.end()});
    waiting.clear();
}

} // namespace murk
