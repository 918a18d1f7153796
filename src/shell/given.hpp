#pragma once

#include <type_traits>
#include <utility>

namespace murk {

/// A field that every row must give: a row that leaves it out does not compile.
template <class Value>
struct Given {
    /// What makes its value, in braces or not; never nothing.
    template <class First, class... Rest>
    requires(sizeof...(Rest) > 0 || !std::is_same_v<std::remove_cvref_t<First>, Given>)
        // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload): a plain value.
        constexpr Given(First&& first, Rest&&... rest)
        : value(std::forward<First>(first), std::forward<Rest>(rest)...) {}

    // NOLINTNEXTLINE(google-explicit-constructor): and is read as one.
    constexpr operator const Value&() const { return value; }

    Value value;
};

} // namespace murk
