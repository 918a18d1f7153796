#pragma once

#include "shell/object.hpp"

namespace murk {

/// Something that can be shoved, and perhaps shot: zombies, cans, targets, bosses, walls.
class Body : public Object {
public:
    double healthzom = 0;

    /// Who gives way in a push.
    enum class Yield : std::uint8_t { both, self, other };

    /// Parts two overlapping bodies along the line between them, in passes of at most a pixel, of
    /// which the lighter one takes the larger share by their `mass`. `stride` multiplies each pass.
    void push_apart(Instance& other, Yield who, double stride = 1);

    /// The width times the height of its picture.
    [[nodiscard]] double picture_area() const;
};

} // namespace murk
