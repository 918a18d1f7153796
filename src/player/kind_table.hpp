#pragma once

#include "catalog/kind.hpp"

#include <vector>

// For the tables that say what a touch does, in a row for each kind.

namespace murk {

/// Null if the kind has none.
template <class Table, class Row>
[[nodiscard]] constexpr const Row* row_for(Kind kind, const Table& table, Kind Row::*key) {
    for (const Row& row : table)
        if (row.*key == kind) return &row;
    return nullptr;
}

/// For Traits::touches: `others`, and the kind of each row.
template <class Table, class Row>
[[nodiscard]] std::vector<Kind> kinds_in(const Table& table, Kind Row::*key, std::vector<Kind> others = {}) {
    for (const Row& row : table)
        others.push_back(row.*key);
    return others;
}

} // namespace murk
