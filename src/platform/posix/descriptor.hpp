/*
 * Ties a descriptor to one owner at a time: it can be moved but not copied, so no number is closed
 * twice.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace murk {

/// A file descriptor, closed with its owner; -1 where nothing could be opened.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_{number} {}
    Descriptor(Descriptor&& other) noexcept : number_{std::exchange(other.number_, -1)} {}
    // Swapping hands the old descriptor to other, whose destructor closes it; moving onto itself
    // changes nothing.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (is_open()) ::close(number_);
    }

    [[nodiscard]] bool is_open() const { return number_ >= 0; }
    [[nodiscard]] int number() const { return number_; }

private:
    int number_ = -1;
};

} // namespace murk
