#pragma once

#include "platform/frame/instance_pool.hpp"

#include <algorithm>
#include <functional>
#include <vector>

namespace murk {

/// What every instance of a kind starts with.
struct Traits {
    Sprite sprite = no_sprite;
    Depth depth{};
    std::vector<Kind> touches{}; ///< The kinds and families for which `on_touch` runs.
    /// A family is named like a kind, and stands for its members wherever a kind is asked for.
    std::vector<Kind> families{};
    bool visible = true;
    bool solid = false; ///< An obstacle to Instance::step_toward.
};

/// The registry that gives each kind its class and traits.
class Kinds {
public:
    explicit Kinds(std::span<const std::string_view> names);

    /// Each instance will be a `Class` constructed from the arguments, which are kept.
    template <class Class = Instance, class... Arguments>
    void add(Kind kind, Traits traits, Arguments... arguments) {
        Factory factory = [... arguments = std::move(arguments)](InstancePool& pool) {
            return pool.make<Class>(arguments...);
        };
        define(kind, std::move(traits), std::move(factory));
    }

    [[nodiscard]] std::size_t size() const { return names_.size(); }
    [[nodiscard]] std::string_view name(Kind kind) const { return names_[index_of(kind)]; }
    [[nodiscard]] const Traits& traits(Kind kind) const { return entries_[index_of(kind)].traits; }
    [[nodiscard]] bool is_defined(Kind kind) const { return entries_[index_of(kind)].factory != nullptr; }
    [[nodiscard]] std::span<const Kind> solid_kinds() const { return solid_kinds_; }
    /// In the order in which they were defined.
    [[nodiscard]] std::span<const Kind> members(Kind family) const { return members_[index_of(family)]; }
    [[nodiscard]] bool is_in(Kind kind, Kind family) const {
        return std::ranges::find(traits(kind).families, family) != traits(kind).families.end();
    }
    /// Throws if the kind is not defined.
    [[nodiscard]] InstancePool::Pointer make(Kind kind, InstancePool& pool) const;

private:
    using Factory = std::function<InstancePool::Pointer(InstancePool&)>;

    struct Entry {
        Traits traits;
        Factory factory;
    };

    void define(Kind kind, Traits traits, Factory factory);

    std::span<const std::string_view> names_;
    std::vector<Entry> entries_;
    std::vector<Kind> solid_kinds_;
    std::vector<std::vector<Kind>> members_;
};

} // namespace murk
