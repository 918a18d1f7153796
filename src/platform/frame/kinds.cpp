/*
 * Registers each kind once, with its traits and factory, in tables indexed by kind; an entry
 * without a factory counts as undefined.
 */
#include "platform/frame/kinds.hpp"

#include <stdexcept>

namespace murk {

Kinds::Kinds(std::span<const std::string_view> names)
    : names_{names}, entries_(names.size()), members_(names.size()) {}

void Kinds::define(Kind kind, Traits traits, Factory factory) {
    if (is_defined(kind)) throw std::logic_error{std::string{name(kind)} + " is defined twice"};
    // Solidity and families are read here, before traits is moved into its entry below.
    if (traits.solid) solid_kinds_.push_back(kind);
    for (const Kind family : traits.families)
        members_[index_of(family)].push_back(kind);
    entries_[index_of(kind)] = {std::move(traits), std::move(factory)};
}

InstancePool::Pointer Kinds::make(Kind kind, InstancePool& pool) const {
    if (!is_defined(kind)) throw std::logic_error{std::string{name(kind)} + " is not defined"};
    return entries_[index_of(kind)].factory(pool);
}

} // namespace murk
