/*
 * Sorts instances into a square grid of cells so that a search for overlaps looks at few of them.
 * fill() takes a snapshot of bounds and shapes, measures the extent, then lays the items out cell
 * by cell in one array. Searches see that snapshot, so whatever moves afterwards is found at its
 * old place until the next fill.
 */
#include "platform/frame/grid.hpp"

#include "platform/frame/instance.hpp"

#include <numeric>

namespace murk {

Grid::Cell Grid::cell_at(Vec point) const {
    // A span below 1 counts as 1, so nothing is divided by zero, and points outside land in the
    // edge cells. With 4 cells over a span of 40, offset 30 gives cell 3, and offset 40 gives 4,
    // clamped to 3.
    const auto cell = [side = static_cast<double>(side_)](double offset, double span) {
        return static_cast<std::size_t>(std::clamp(offset / std::max(span, 1.0) * side, 0.0, side - 1));
    };
    return {cell(point.x - extent_.left, extent_.size().x), cell(point.y - extent_.top, extent_.size().y)};
}

std::size_t Grid::cell_index(const Item& item) const {
    const Cell cell = cell_at(item.bounds.centre());
    return cell.row * side_ + cell.column;
}

void Grid::fill(const std::vector<Instance*>& instances) {
    unsorted_.clear();
    for (Instance* instance : instances)
        if (instance->is_live()) {
            const Shape shape = instance->shape();
            unsorted_.push_back({shape.bounds(), shape, instance});
        }

    extent_ = unsorted_.empty() ? Rect{} : unsorted_.front().bounds;
    largest_half_ = {};
    for (const auto& [bounds, shape, instance] : unsorted_) {
        extent_ = extent_.united(bounds);
        // Items are filed by their middle alone, so a search has to reach this much further to
        // meet boxes that stick out of their cell.
        largest_half_ = {std::max(largest_half_.x, bounds.size().x / 2),
                         std::max(largest_half_.y, bounds.size().y / 2)};
    }

    // About one item to a cell, placed by a counting sort.
    side_ = 1 + static_cast<std::size_t>(std::sqrt(static_cast<double>(unsorted_.size())));
    starts_.assign(side_ * side_ + 1, 0);
    for (const auto& item : unsorted_)
        ++starts_[cell_index(item)];
    // Counts become each cell's end, and placing the items walks each end back to its cell's
    // beginning. Counts 2, 0, 1 and the spare 0 become 2, 2, 3, 3, and finally 0, 2, 2, 3.
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    items_.resize(unsorted_.size());
    for (const auto& item : unsorted_)
        items_[--starts_[cell_index(item)]] = item;
}

} // namespace murk
