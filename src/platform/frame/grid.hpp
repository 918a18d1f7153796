#pragma once

#include "platform/frame/shape.hpp"

#include <vector>

namespace murk {

class Instance;

/// The instances of one kind, filed by the cell that holds the middle of their bounding box.
class Grid {
public:
    struct Item {
        Rect bounds;
        Shape shape; ///< As it was when the grid was filled.
        Instance* instance;
    };

    /// Files the live ones among `instances`, in place of whatever it held.
    void fill(const std::vector<Instance*>& instances);

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }

    template <class Visit>
    void for_each_overlapping(const Rect& area, Visit visit) const {
        if (!area.overlaps(extent_)) return;
        const Cell first = cell_at(Vec{area.left, area.top} - largest_half_);
        const Cell last = cell_at(Vec{area.right, area.bottom} + largest_half_);
        for (auto row = first.row; row <= last.row; ++row) {
            // The cells of a row lie side by side.
            const auto end = starts_[row * side_ + last.column + 1];
            for (auto index = starts_[row * side_ + first.column]; index < end; ++index)
                if (items_[index].bounds.overlaps(area)) visit(items_[index]);
        }
    }

private:
    struct Cell {
        std::size_t column;
        std::size_t row;
    };

    [[nodiscard]] Cell cell_at(Vec point) const;
    [[nodiscard]] std::size_t cell_index(const Item& item) const;

    std::vector<Item> unsorted_;
    std::vector<Item> items_;
    std::vector<std::size_t> starts_; ///< Where each cell's items begin, and where the last one's end.
    Rect extent_;
    Vec largest_half_;
    std::size_t side_ = 1; ///< Cells across, and down.
};

} // namespace murk
