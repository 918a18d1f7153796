#pragma once

#include "platform/frame/instance.hpp"

#include <memory>
#include <vector>

namespace murk {

/// Memory for instances. Until it is stocked, it is simply the heap. After that a burst of thousands,
/// as from a nuke, finds its memory ready: asking the system for it would cost more than a frame.
class InstancePool {
public:
    struct Recycler {
        InstancePool* pool;

        void operator()(Instance* instance) const;
    };
    using Pointer = std::unique_ptr<Instance, Recycler>;

    template <class Class, class... Arguments>
    [[nodiscard]] Pointer make(const Arguments&... arguments) {
        Block block = take(sizeof(Class));
        Pointer instance{new (block.get()) Class(arguments...), {this}};
        static_cast<void>(block.release());
        return instance;
    }

    void stock(std::size_t count);

private:
    struct Release {
        void operator()(void* block) const { ::operator delete(block); }
    };
    using Block = std::unique_ptr<void, Release>;

    /// Enough for every class that comes in numbers. No block is smaller, so any can be used again.
    static constexpr std::size_t block_size = sizeof(Instance) + 48;

    [[nodiscard]] Block take(std::size_t size);

    std::vector<Block> spare_;
};

} // namespace murk
