/*
 * Takes a table of drops through being collected and through running out, and checks what each
 * leaves in the score, the save, the sounds and the effects. Each case builds its own Field, which
 * spawns a drop or takes it on the player's behalf, runs frames and then exposes the state. A
 * fresh Field matters because the powerup and save counters add up and are compared with exact
 * values. The later tests cover ammunition, score by room and device, the magnet and the corner of
 * the room.
 */
#include "support/field.hpp"

namespace murk {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Above zero, bones is the amount that the drop adds to the saved zombiebuckz. Zero marks a drop
// that is no bone, and the tests also pick the expected deaditem from that.
struct Expected {
    Kind drop;
    Kind ring;
    Sound sound;
    int bones = 0;
};

constexpr Expected drops[]{
    {Kind::objakadrop, Kind::bigaftergreen, Sound::ak47voice},
    {Kind::objshotdrop, Kind::bigaftergreen, Sound::shotgunvoice},
    {Kind::objflamedrop, Kind::bigaftergreen, Sound::flamevoice},
    {Kind::objspacedrop, Kind::bigaftergreen, Sound::rayvoice},
    {Kind::objmoneydrop, Kind::bigafteryellow, Sound::moneyocllects},
    {Kind::objammodrop, Kind::bigafteryellow, Sound::ammogets},
    {Kind::objnukedrop, Kind::bigafteryellow, Sound::nukevoice},
    {Kind::objroidsdrop, Kind::bigafteryellow, Sound::steroidsvice},
    {Kind::objspeeddrop, Kind::bigafteryellow, Sound::superspeedvoice},
    {Kind::objbonedrop, Kind::bigafterred, Sound::bonecrunch, 2},
    {Kind::objbonedrop2, Kind::bigafterred, Sound::bonecrunch, 3},
    {Kind::objbonedrop3, Kind::bigafterred, Sound::bonecrunch, 4},
};

// Adds up spinners of all colours, so that a check for zero also catches one of an unexpected
// colour that was left behind.
int spinners(Field& field) {
    int count = 0;
    for (const Kind kind : {Kind::greenspin, Kind::yellowspin, Kind::redspin, Kind::whitespin,
                            Kind::blackspin, Kind::nukenuky_spin})
        count += field.count(kind);
    return count;
}

TEST(Drops, EachIsCountedSavedAndAnnouncedWhenTaken) {
    for (const auto [drop, ring, sound, bones] : drops) {
        SCOPED_TRACE(testing::Message{} << drop);
        Field field;
        field.take(drop);

        EXPECT_EQ(field.state().powerups, 1);
        EXPECT_EQ(field.saved("zombiebuckz"), bones);
        // A drop without bones counts one deaditem whether it is taken or runs out; a bone counts
        // none in either case.
        EXPECT_EQ(field.saved("deaditem"), bones > 0 ? 0 : 1);
        EXPECT_TRUE(field.exists(ring));
        EXPECT_EQ(field.times_played(sound), 1);
        EXPECT_EQ(spinners(field), 0);
    }
}

TEST(Drops, EachExpiresWithItsSpinnersAndPaysNothing) {
    for (const auto [drop, ring, sound, bones] : drops) {
        SCOPED_TRACE(testing::Message{} << drop);
        Field field;
        field.spawn(drop, {100, 100});
        // This has to come before the wait below, which ends with the drop and its spinners gone.
        EXPECT_GE(spinners(field), 2);
        EXPECT_EQ(field.frames_until_gone(drop), 400);

        EXPECT_EQ(field.state().powerups, 0);
        EXPECT_EQ(field.state().zombiebucks, 0);
        EXPECT_EQ(field.saved("deaditem"), bones > 0 ? 0 : 1);
        EXPECT_EQ(field.times_played(sound), 0);
        EXPECT_EQ(spinners(field), 0);
    }
}

TEST(Drops, AGunComesLoadedAndAmmunitionSuitsTheGunInHand) {
    struct Case {
        Kind drop;
        Gun gun;
        int loaded;
        int refill;
    };
    constexpr Case cases[]{{Kind::objakadrop, Gun::rifle, 72, 36},
                           {Kind::objshotdrop, Gun::shotgun, 21, 11},
                           {Kind::objflamedrop, Gun::flamethrower, 300, 150},
                           {Kind::objspacedrop, Gun::ray, 24, 10}};
    expect_a_case_for_every_gun(cases, by_its_gun, has_a_drop);
    for (const auto [drop, gun, loaded, refill] : cases) {
        SCOPED_TRACE(testing::Message{} << drop);
        Field field;
        // A reference into the state, so the later reads see the counter as each take changes it.
        const int& rounds = *ammunition_of(field.state(), gun);
        // Taken before the gun, ammunition must leave this gun's counter at zero, since it goes by
        // the gun in hand.
        field.take(Kind::objammodrop);
        EXPECT_EQ(rounds, 0);
        field.take(drop).take(Kind::objammodrop);
        // For the shotgun that is 21 + 11 = 32, and the second shotgun drop adds to it: 32 + 21 =
        // 53.
        EXPECT_EQ(rounds, loaded + refill);
        field.take(drop);
        EXPECT_EQ(rounds, 2 * loaded + refill);
    }
}

TEST(Drops, MoneyScoresEverywhereAndBonesEverywhereButInThePhonesPacifism) {
    Field field;
    field.take(Kind::objmoneydrop);
    EXPECT_THAT(field.state().levelscore, AllOf(Ge(700), Le(1200)));
    EXPECT_THAT(field.the(Kind::obj_coin1).position, is_near({450, 0}));

    Field on_windows{{.room = Room::PacifistPC}};
    // Both limits lie 200 above those for money, and 200 is exactly what the phone gives for the
    // same bone.
    EXPECT_THAT(on_windows.take(Kind::objbonedrop).state().levelscore, AllOf(Ge(900), Le(1400)));
    Field on_phone{{.device = Device::ios, .room = Room::pacifistroom}};
    EXPECT_EQ(on_phone.take(Kind::objbonedrop).state().levelscore, 200);
}

TEST(Drops, ABoneFliesToThePlayerOnlyWithinTheMagnetsReach) {
    // 250 px to the right of the player: out of reach for the default magnet, within reach at a
    // stat of 5.
    constexpr Vec place = Field::centre + Vec{250, 0};
    Field weak;
    const Instance& waiting = weak.spawn(Kind::objbonedrop, place);
    weak.run(30);
    EXPECT_EQ(waiting.position, place);

    Field strong{{.save = {.statmagnet = 5}}};
    const Instance& pulled = strong.spawn(Kind::objbonedrop, place);
    strong.run();
    EXPECT_THAT(pulled.position, is_near(place - Vec{9, 0}));
    EXPECT_EQ(spinners(strong), 0);
    // At the 9 px seen in the first frame, 31 frames would cover 279 px, enough for the 250 px to
    // the player.
    EXPECT_EQ(strong.run(30).saved("zombiebuckz"), 2);
}

TEST(Drops, OneInTheRoomsVeryCornerCanBeReached) {
    for (const auto& expected : drops) {
        Field field;
        field.spawn(expected.drop, {0, 0});
        // The player stands 58 px from both walls while the drop was spawned in the corner itself,
        // and the two must still meet within 45 frames.
        field.player().position = {58, 58};
        EXPECT_EQ(field.run(45).state().powerups, 1) << expected.drop;
    }
}

} // namespace
} // namespace murk
