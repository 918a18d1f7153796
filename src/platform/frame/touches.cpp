/*
 * Pairs up instances whose kinds react to each other. The constructor condenses the kinds' touch
 * lists into interests, and `candidates` searches one grid against another for each of these, then
 * sorts what it found. Grids and pairs are members that the next call of `candidates` refills, so
 * the list it returns holds only until then.
 */
#include "platform/frame/touches.hpp"

#include <tuple>

namespace murk {

Touches::Touches(const Kinds& kinds) : grids_(kinds.size()) {
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        for (const Kind touched : kinds.traits(kind).touches) {
            const auto members = kinds.members(touched);
            // A family is registered through its members, a kind without members as itself.
            if (members.empty()) add_interest(kind, touched);
            for (const Kind member : members)
                add_interest(kind, member);
        }
    }
}

void Touches::add_interest(Kind reacting, Kind touched) {
    // Ordering the two lets "A touches B" and "B touches A" share one entry with both flags set,
    // so such a pair is found once.
    const auto [first, second] = std::minmax(reacting, touched);
    auto interest = std::ranges::find_if(interests_, [first = first, second = second](const Interest& known) {
        return known.first == first && known.second == second;
    });
    if (interest == interests_.end()) interest = interests_.insert(interest, {first, second});
    interest->first_reacts |= reacting == first;
    interest->second_reacts |= reacting == second;
}

const Grid& Touches::grid_of(Kind kind, const Population& population) {
    Grid& grid = grids_[index_of(kind)];
    // Filled on first use in each call of `candidates`, however many interests share the kind.
    if (!grid_is_filled_[index_of(kind)]) grid.fill(population.members(kind));
    grid_is_filled_[index_of(kind)] = true;
    return grid;
}

void Touches::add_pair(const Interest& interest, const Grid::Item& first, const Grid::Item& second) {
    Pair pair{first.instance, second.instance, interest.first_reacts, interest.second_reacts, 0, 0};
    const Shape* older_shape = &first.shape;
    // A kind searched against itself yields serials 4 and 9 as (4, 9), (9, 4) and (4, 4); only the
    // first passes. For different kinds the two are swapped instead.
    if (first.instance->serial_ >= second.instance->serial_) {
        if (interest.first == interest.second) return; // Within one kind, each pair is met twice.
        std::swap(pair.older, pair.younger);
        std::swap(pair.older_reacts, pair.younger_reacts);
        older_shape = &second.shape;
    }
    pair.younger_serial = pair.younger->serial_;
    pair.distance = older_shape->distance_to(pair.younger->previous_position);
    pairs_.push_back(pair);
}

const std::vector<Touches::Pair>& Touches::candidates(const Population& population) {
    pairs_.clear();
    grid_is_filled_.assign(grids_.size(), false);
    for (const Interest& interest : interests_) {
        if (population.live_count(interest.first) == 0 || population.live_count(interest.second) == 0)
            continue;
        const Grid& seconds = grid_of(interest.second, population);
        for (const auto& first : grid_of(interest.first, population).items())
            seconds.for_each_overlapping(
                first.bounds, [&](const Grid::Item& second) { add_pair(interest, first, second); });
    }
    std::ranges::sort(pairs_, [](const Pair& a, const Pair& b) {
        // The older serial breaks ties, so the order does not hang on how the grid is walked.
        return std::tie(a.younger_serial, a.distance, a.older->serial_) <
               std::tie(b.younger_serial, b.distance, b.older->serial_);
    });
    return pairs_;
}

void Touches::resolve(const Pair& pair) {
    // Checked anew because handlers of earlier pairs may have destroyed or moved either one. It is
    // checked once for both handlers: the second runs whatever the first did.
    if (!pair.older->is_live() || !pair.younger->is_live() || !pair.older->overlaps(*pair.younger)) return;
    if (pair.older_reacts) pair.older->on_touch(*pair.younger);
    if (pair.younger_reacts) pair.younger->on_touch(*pair.older);
}

} // namespace murk
