#include "tutorial/kinds.hpp"
#include "tutorial/sign.hpp"

namespace murk {
namespace {

/// Points out through a doorway, and counts the player's first touch.
class DoorMarker final : public Arrow {
public:
    explicit DoorMarker(double inward)
        : Arrow{{.angle = 0, .heading = inward}}, mirrored_{inward == Heading::right} {}

private:
    void on_create() override {
        Arrow::on_create();
        if (mirrored_) scale.x = -1;
        state().wentdoor = 0;
    }

    void on_step() override {
        if (!inactive_ && overlaps(Kind::objplay_weapon)) {
            inactive_ = true;
            if (++state().wentdoor == 2) destroy_all({Kind::tut_door_r, Kind::tut_door_l});
        }
        Arrow::on_step();
    }

    // Left alone for some minutes it creeps right across the room, and must not end out of reach.
    void on_outside_view() override { position = start_position; }

    bool mirrored_;
    bool inactive_ = false;
};

} // namespace

void add_door_markers(Kinds& kinds) {
    kinds.add<DoorMarker>(Kind::tut_door_r, {Sprite::door_arrow, Depth::banner}, Heading::left);
    kinds.add<DoorMarker>(Kind::tut_door_l, {Sprite::door_arrow, Depth::banner}, Heading::right);
}

} // namespace murk
