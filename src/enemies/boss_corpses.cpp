/*
 * Registers the pieces that dead bosses leave behind. Most are plain BodyPart objects told apart
 * by sprite and style, while Trunk adds bones and Wreckage adds an alarm that stops the shaking.
 * The styles are handed over by address, so they are constants that last as long as the program.
 */
#include "enemies/body_part.hpp"
#include "enemies/kinds.hpp"

namespace murk {
namespace {

constexpr BodyPartStyle boss_piece{.top_speed = 10};
constexpr BodyPartStyle dropped_mace{.top_speed = 7, .fade = 0.02};

/// Boss 1's trunk, which spills a bone toward each diagonal.
class Trunk final : public BodyPart {
public:
    Trunk() : BodyPart{&boss_piece} {}

private:
    void on_create() override {
        BodyPart::on_create();
        spill(Kind::objbonedrop3, {1, 1});
        spill(Kind::objbonedrop2, {-1, -1});
        spill(Kind::objbonedrop2, {-1, 1});
        spill(Kind::objbonedrop, {1, -1});
    }

    // Draws a separate distance for each axis, so a bone can land anywhere in its quarter, up to
    // 50 away each way. For {-1, 1}, draws of 12 and 40 put it 12 to the left and 40 down.
    void spill(Kind bone, Vec diagonal) const {
        spawn(bone, position + Vec{diagonal.x * random().whole(50), diagonal.y * random().whole(50)});
    }
};

/// A piece of boss 2, which also ends the tremor of its death.
class Wreckage final : public BodyPart {
public:
    Wreckage() : BodyPart{&boss_piece} {}

private:
    // Starts after the base's alarms, whose handler still runs first in on_alarm.
    enum WreckageAlarm { end_of_tremor = first_free_alarm };

    void on_create() override {
        BodyPart::on_create();
        arm(end_of_tremor, 60);
    }

    void on_alarm(int alarm) override {
        BodyPart::on_alarm(alarm);
        // The shake is shared state, so several pieces may clear it one after another with the
        // same result.
        if (alarm == end_of_tremor) state().shakenow = Shake::none;
    }
};

} // namespace

void add_boss_corpses(Kinds& kinds) {
    kinds.add<BodyPart>(Kind::bdead_1, {Sprite::bdead_1}, &boss_piece);
    kinds.add<BodyPart>(Kind::bdead_2, {Sprite::bdead_2}, &boss_piece);
    kinds.add<BodyPart>(Kind::bdead_3, {Sprite::bdead_3}, &boss_piece);
    kinds.add<BodyPart>(Kind::bdead_4, {Sprite::bdead_4}, &boss_piece);
    kinds.add<Trunk>(Kind::bdead_5, {Sprite::bdead_5});
    kinds.add<BodyPart>(Kind::deadmace, {Sprite::deadmace}, &dropped_mace);

    kinds.add<Wreckage>(Kind::b2dead_1, {Sprite::b2dead_1});
    kinds.add<Wreckage>(Kind::b2dead_2, {Sprite::b2dead_2});
    kinds.add<Wreckage>(Kind::b2dead_3, {Sprite::b2dead_3});
    kinds.add<Wreckage>(Kind::b2dead_4, {Sprite::b2dead_4});
    kinds.add<Wreckage>(Kind::b2dead_5, {Sprite::b2dead_5});
    kinds.add<Wreckage>(Kind::b2dead_6, {Sprite::b2dead_6});
}

} // namespace murk
