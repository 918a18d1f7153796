/*
 * Numbers the kinds from 0 by their order in kinds.inc and declares their names.
 */
#pragma once

#include "platform/ports/ids.hpp"

#include <span>
#include <string_view>

namespace murk {

enum class Kind : std::uint16_t {
#define KIND(name) name,
#include "catalog/kinds.inc"
#undef KIND
};

std::span<const std::string_view> kind_names();

} // namespace murk
