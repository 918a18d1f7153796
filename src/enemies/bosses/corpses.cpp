/*
 * Registers the remains of both bosses as debris. Plain pieces differ in sprite and style alone;
 * Trunk also throws out four bones when created, and Wreckage clears the screen shake after 60
 * frames. Both derived classes run the base handlers first and then add their own part.
 */
#include "enemies/body_part.hpp"
#include "enemies/kinds.hpp"

namespace murk {
namespace {

constexpr DebrisStyle boss_piece = body_part(10);
// Slower than a boss piece, at 7 against 10, and given its own values for the remaining arguments.
constexpr DebrisStyle dropped_mace = body_part(7, {}, 1, 0.02);

/// Boss 1's trunk, which spills a bone toward each diagonal.
class Trunk final : public Debris {
public:
    Trunk() : Debris{&boss_piece} {}

private:
    void on_create() override {
        Debris::on_create();
        spill(Kind::objbonedrop3, {1, 1});
        spill(Kind::objbonedrop2, {-1, -1});
        spill(Kind::objbonedrop2, {-1, 1});
        spill(Kind::objbonedrop, {1, -1});
    }

    // One draw scales both axes, so the bone lies exactly on its diagonal. With {-1, 1} and a draw
    // of 30 it appears 30 to the left and 30 down.
    void spill(Kind bone, Vec diagonal) { spawn(bone, position + diagonal * random().whole(50)); }
};

/// A piece of boss 2, which also ends the tremor of its death.
class Wreckage final : public Debris {
public:
    Wreckage() : Debris{&boss_piece} {}

private:
    // Numbered from the first alarm the base leaves free, so that arming it can't disturb the
    // debris's own timing.
    enum Alarm { end_of_tremor = first_free_alarm };

    void on_create() override {
        Debris::on_create();
        arm(end_of_tremor, 60);
    }

    void on_alarm(int alarm) override {
        Debris::on_alarm(alarm);
        if (alarm == end_of_tremor) state().shakenow = Shake::none;
    }
};

} // namespace

// Trunk and Wreckage take no style here because their constructors already pass boss_piece.
void add_boss_corpses(Kinds& kinds) {
    kinds.add<Debris>(Kind::bdead_1, {.sprite = Sprite::bdead_1}, &boss_piece);
    kinds.add<Debris>(Kind::bdead_2, {.sprite = Sprite::bdead_2}, &boss_piece);
    kinds.add<Debris>(Kind::bdead_3, {.sprite = Sprite::bdead_3}, &boss_piece);
    kinds.add<Debris>(Kind::bdead_4, {.sprite = Sprite::bdead_4}, &boss_piece);
    kinds.add<Trunk>(Kind::bdead_5, {.sprite = Sprite::bdead_5});
    kinds.add<Debris>(Kind::deadmace, {.sprite = Sprite::deadmace}, &dropped_mace);

    kinds.add<Wreckage>(Kind::b2dead_1, {.sprite = Sprite::b2dead_1});
    kinds.add<Wreckage>(Kind::b2dead_2, {.sprite = Sprite::b2dead_2});
    kinds.add<Wreckage>(Kind::b2dead_3, {.sprite = Sprite::b2dead_3});
    kinds.add<Wreckage>(Kind::b2dead_4, {.sprite = Sprite::b2dead_4});
    kinds.add<Wreckage>(Kind::b2dead_5, {.sprite = Sprite::b2dead_5});
    kinds.add<Wreckage>(Kind::b2dead_6, {.sprite = Sprite::b2dead_6});
}

} // namespace murk
