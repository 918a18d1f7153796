#pragma once

#include "platform/frame/world.hpp"

namespace murk {

/// Refers to an instance, through its changes of kind, and knows when it is gone.
template <class Class = Instance>
class Handle {
public:
    Handle() = default;
    explicit Handle(const Instance& instance) : world_{instance.world_}, serial_{instance.serial_} {}

    [[nodiscard]] Class* get() const {
        return world_ ? dynamic_cast<Class*>(world_->population().find(serial_)) : nullptr;
    }
    void destroy() const {
        if (auto* instance = get()) instance->destroy();
    }

private:
    World* world_ = nullptr;
    std::uint64_t serial_ = 0;
};

} // namespace murk
