#pragma once

#include "platform/frame/kinds.hpp"

namespace murk {

/// Owns a room's instances, in order of creation and by kind. Removed ones stay in memory and in
/// the lists until `sweep`, so that events can add and remove freely while a list is being walked.
class Population {
public:
    struct Entry {
        InstancePool::Pointer instance;
        std::uint64_t serial;
        Kind kind; ///< Beside the pointer, so that an event can pass over a kind without touching it.
    };

    explicit Population(const Kinds& kinds);

    [[nodiscard]] InstancePool::Pointer make(Kind kind) { return kinds_.make(kind, pool_); }
    Instance& add(InstancePool::Pointer instance);
    /// `earlier` has been removed; its successor takes its place in the order.
    Instance& replace(Instance& earlier, InstancePool::Pointer successor);
    void remove(Instance& instance) { set_life(instance, Instance::Life::removed); }
    void freeze_all_but(const Instance& spared);
    void thaw_all();
    void sweep();
    void clear();
    /// Sets aside the memory for so many.
    void reserve(std::size_t count);

    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    /// Of a kind or family, frozen and removed ones among them.
    [[nodiscard]] const std::vector<Instance*>& members(Kind kind) const {
        return rosters_[index_of(kind)].members;
    }
    [[nodiscard]] int live_count(Kind kind) const { return rosters_[index_of(kind)].live; }
    /// Null once it has been removed.
    [[nodiscard]] Instance* find(std::uint64_t serial) const;

private:
    struct Roster {
        std::vector<Instance*> members;
        int live = 0;
        bool has_removed = false;
    };

    template <class Action>
    void for_each_roster(const Instance& instance, Action action);
    void enrol(Instance& instance);
    void set_life(Instance& instance, Instance::Life life);

    const Kinds& kinds_;
    InstancePool pool_;
    std::vector<Entry> entries_;
    std::vector<Roster> rosters_;
    std::vector<InstancePool::Pointer> earlier_forms_;
    std::uint64_t last_serial_ = 0;
    bool has_removed_ = false;
};

} // namespace murk
