#pragma once

#include "platform/frame/grid.hpp"
#include "platform/frame/population.hpp"

namespace murk {

/// Finds the pairs of instances that may touch, among kinds that have a handler for each other.
class Touches {
public:
    struct Pair {
        Instance* older;
        Instance* younger;
        bool older_reacts;
        bool younger_reacts;
        std::uint64_t younger_serial;
        double distance; ///< From where the younger one stood as the frame began.
    };

    explicit Touches(const Kinds& kinds);

    /// The pairs whose bounding boxes overlap, by the age of the younger one and then nearest first:
    /// so a bullet meets what lies on its way in the order in which it lies there.
    [[nodiscard]] const std::vector<Pair>& candidates(const Population& population);

    /// Runs both handlers, if the two are still there and overlap.
    static void resolve(const Pair& pair);

private:
    struct Interest {
        Kind first;
        Kind second;
        bool first_reacts = false;
        bool second_reacts = false;
    };

    void add_interest(Kind reacting, Kind touched);
    [[nodiscard]] const Grid& grid_of(Kind kind, const Population& population);
    void add_pair(const Interest& interest, const Grid::Item& first, const Grid::Item& second);

    std::vector<Interest> interests_;
    std::vector<Grid> grids_;
    std::vector<bool> grid_is_filled_;
    std::vector<Pair> pairs_;
};

} // namespace murk
