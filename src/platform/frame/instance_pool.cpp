#include "platform/frame/instance_pool.hpp"

namespace murk {

void InstancePool::Recycler::operator()(Instance* instance) const {
    Block block{dynamic_cast<void*>(instance)};
    instance->~Instance();
    if (pool->spare_.size() < pool->spare_.capacity()) pool->spare_.push_back(std::move(block));
}

void InstancePool::stock(std::size_t count) {
#ifdef __SANITIZE_ADDRESS__
    count = 0; // The use of a dead instance shows only if its memory goes back to the heap.
#endif
    spare_.reserve(count);
    while (spare_.size() < count)
        spare_.emplace_back(::operator new(block_size));
    // So that they are handed out in rising order, which is the order in which a frame walks them.
    std::ranges::reverse(spare_);
}

InstancePool::Block InstancePool::take(std::size_t size) {
    if (size > block_size || spare_.empty()) return Block{::operator new(std::max(size, block_size))};
    Block block = std::move(spare_.back());
    spare_.pop_back();
    return block;
}

} // namespace murk
