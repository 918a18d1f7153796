/*
 * Keeps the owning list, sorted by serial, in step with a roster of plain pointers for each kind
 * and family. Every change of life goes through set_life, which corrects the live counts and flags
 * what sweep has to clear out. Until then a removed instance stays in both lists.
 */
#include "platform/frame/population.hpp"

#include "platform/frame/reserve_pages.hpp"

#include <utility>

namespace murk {

Population::Population(const Kinds& kinds) : kinds_{kinds}, rosters_(kinds.size()) {}

template <class Action>
void Population::for_each_roster(const Instance& instance, Action action) {
    action(rosters_[index_of(instance.kind_)]);
    for (const Kind family : kinds_.traits(instance.kind_).families)
        action(rosters_[index_of(family)]);
}

void Population::enrol(Instance& instance) {
    for_each_roster(instance, [&](Roster& roster) {
        roster.members.push_back(&instance);
        ++roster.live;
    });
}

void Population::set_life(Instance& instance, Instance::Life life) {
    // Taken before life_ changes: live to removed gives -1, frozen to removed 0, and frozen to
    // live +1.
    const int change = int{life == Instance::Life::live} - int{instance.is_live()};
    const bool removed = life == Instance::Life::removed;
    instance.life_ = life;
    has_removed_ |= removed;
    for_each_roster(instance, [&](Roster& roster) {
        roster.live += change;
        roster.has_removed |= removed;
    });
}

Instance& Population::add(InstancePool::Pointer instance) {
    Instance& added = *instance;
    added.serial_ = ++last_serial_;
    entries_.push_back({std::move(instance), added.serial_, added.kind_});
    enrol(added);
    return added;
}

Instance& Population::replace(Instance& earlier, InstancePool::Pointer successor) {
    Entry& entry = *std::ranges::lower_bound(entries_, earlier.serial_, {}, &Entry::serial);
    // The successor inherits the serial, so entries_ stays sorted and find leads to it. In the
    // rosters it is appended at the end instead.
    successor->serial_ = entry.serial;
    entry.kind = successor->kind_;
    // The earlier form is kept until sweep, because one of its own events may still be running and
    // the rosters still point to it.
    earlier_forms_.push_back(std::exchange(entry.instance, std::move(successor)));
    enrol(*entry.instance);
    return *entry.instance;
}

void Population::freeze_all_but(const Instance& spared) {
    for (const auto& entry : entries_)
        if (entry.instance->is_live() && entry.instance.get() != &spared)
            set_life(*entry.instance, Instance::Life::frozen);
}

void Population::thaw_all() {
    for (const auto& entry : entries_)
        if (entry.instance->life_ == Instance::Life::frozen) set_life(*entry.instance, Instance::Life::live);
}

void Population::sweep() {
    if (!std::exchange(has_removed_, false)) return;
    const auto is_removed = [](const Instance* instance) {
        return instance->life_ == Instance::Life::removed;
    };
    // The rosters go first: is_removed reads through their pointers, which dangle once the owners
    // below are erased.
    for (auto& roster : rosters_)
        if (std::exchange(roster.has_removed, false)) std::erase_if(roster.members, is_removed);
    std::erase_if(entries_, [&](const Entry& entry) { return is_removed(entry.instance.get()); });
    earlier_forms_.clear();
}

// Leaves last_serial_ as it is, so that a serial from before never finds an instance added later.
void Population::clear() {
    std::ranges::fill(rosters_, Roster{});
    entries_.clear();
    earlier_forms_.clear();
}

void Population::reserve(std::size_t count) {
    pool_.stock(count);
    reserve_pages(entries_, count);
}

Instance* Population::find(std::uint64_t serial) const {
    const auto entry = std::ranges::lower_bound(entries_, serial, {}, &Entry::serial);
    if (entry == entries_.end() || entry->serial != serial) return nullptr;
    return entry->instance->life_ == Instance::Life::removed ? nullptr : entry->instance.get();
}

} // namespace murk
