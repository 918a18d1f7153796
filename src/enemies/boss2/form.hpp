#pragma once

#include "shell/object.hpp"

// Boss 2 is a different kind in each of its states:
//
//   chase -> burst -> chase
//     `----> to the corner -> corner sweep -> to the middle -> spin -> chase
//
// The forms only move and attack. What can be hit, and what hurts, are the parts that follow them.

namespace murk::boss2 {

class Form : public Object {
protected:
    void on_create() override { angle = state().boss2angle; }

    /// The next form starts afresh, and at rest.
    void give_way_to(Kind next) {
        hand_on_facing();
        spawn(next);
        destroy();
    }

    /// The next form keeps this one's motion.
    void turn_into(Kind next) {
        hand_on_facing();
        change_into(next);
    }

private:
    void hand_on_facing() const { state().boss2angle = std::abs(angle); }
};

} // namespace murk::boss2
