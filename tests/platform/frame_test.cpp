#include "platform/frame/pacer.hpp"
#include "platform/toy_world.hpp"

namespace murk::toy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Frame : testing::Test, Stage {};

TEST_F(Frame, EventsComeInTheirOrder) {
    watch({"ant reply", "ant begin step", "ant alarm 0", "ant input", "ant step", "ant touch cat",
           "ant outside", "ant end step", "ant animation end", "ant draw"});
    Instance& actor = spawn(ant, {-50, 0});
    actor.arm(0, 1);
    actor.frame = 3;
    spawn(cat, {-40, 0});
    host.http.answer(1, 200, "");
    run();
    EXPECT_THAT(diary,
                ElementsAre("ant reply", "ant begin step", "ant alarm 0", "ant input", "ant step",
                            "ant touch cat", "ant outside", "ant end step", "ant animation end", "ant draw"));
}

TEST_F(Frame, StepsGoByAgeAndDrawingByDepth) {
    watch({"ant step", "bee step", "ant draw", "bee draw"});
    spawn(ant);
    spawn(bee);
    run();
    EXPECT_THAT(diary, ElementsAre("ant step", "bee step", "bee draw", "ant draw"));
}

TEST_F(Frame, WhatIsCreatedOrChangedJoinsFromTheNextPhase) {
    watch({"bee step", "bee end step"});
    scripts["ant step"] = [&](Instance&) {
        spawn(bee);
        world.the(cat).change_into(bee);
    };
    spawn(ant);
    spawn(cat, {300, 200});
    run();
    EXPECT_THAT(diary, ElementsAre("ant step", "bee end step", "bee end step"));
}

TEST_F(Frame, AlarmsAreRoundedAndFireByNumber) {
    watch({"ant alarm 1", "ant alarm 3", "ant alarm 7"});
    Instance& actor = spawn(ant);
    actor.arm(7, 2.5);
    actor.arm(3, 3.4);
    actor.arm(1, 0);
    run(2);
    EXPECT_THAT(diary, ElementsAre("ant alarm 1"));
    run();
    EXPECT_THAT(diary, ElementsAre("ant alarm 1", "ant alarm 3", "ant alarm 7"));
}

TEST_F(Frame, AnAlarmThatAnotherArmsRunsItsFullTime) {
    watch({"bee alarm 0"});
    scripts["ant alarm 0"] = [&](Instance&) { world.the(bee).arm(0, 1); };
    spawn(ant).arm(0, 1);
    spawn(bee);
    run();
    EXPECT_THAT(diary, ElementsAre("ant alarm 0"));
    run();
    EXPECT_EQ(diary.back(), "bee alarm 0");
}

TEST_F(Frame, AChangeOfKindKeepsTheFigureAndTheHandleButNoAlarm) {
    watch({"ant destroy", "cat create", "cat alarm 0"});
    Instance& before = spawn(ant);
    const Handle handle{before};
    before.move(Heading::down, 3);
    before.arm(0, 2);
    before.change_into(cat);
    run(3);

    EXPECT_THAT(diary, ElementsAre("ant destroy", "cat create"));
    ASSERT_EQ(handle.get(), &world.the(cat));
    EXPECT_THAT(handle.get()->position, is_near({100, 109}));
    EXPECT_EQ(world.count(insect), 0);
    handle.destroy();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(Frame, OneBulletHasOneVictimTheNearestAndBothHandlersRun) {
    watch({"cat touch ant", "cat touch bee"});
    scripts["ant touch cat"] = [&](Instance&) { world.the(cat).destroy(); };
    spawn(bee, {190, 100});
    spawn(ant, {140, 100});
    spawn(cat, {100, 100}).move(Heading::right, 100);
    run();
    EXPECT_THAT(diary, ElementsAre("ant touch cat", "cat touch ant"));
}

TEST_F(Frame, AKindInTwoFamiliesIsCountedTouchedAndKnownInEach) {
    watch({"cat touch bee"});
    const Instance& bee_instance = spawn(bee, {60, 100});
    spawn(cat, {100, 100});
    run();
    EXPECT_THAT(diary, ElementsAre("cat touch bee"));
    EXPECT_EQ(world.count(insect), 1);
    EXPECT_EQ(world.count(flier), 1);
    EXPECT_TRUE(bee_instance.is(insect) && bee_instance.is(flier));
    EXPECT_FALSE(world.the(cat).is(flier));
    EXPECT_THAT(world.kinds().members(flier), ElementsAre(bee));
    EXPECT_THAT(world.kinds().members(insect), ElementsAre(ant, bee));
}

TEST_F(Frame, TheGridFindsExactlyThePairsThatOverlap) {
    watch({"ant touch cat"});
    Random random{7};
    for (int each = 0; each < 300; ++each) {
        Instance& actor = spawn(each % 3 == 0 ? cat : ant, {random.real(-500, 900), random.real(900)});
        actor.angle = random.real(360);
        actor.scale = random.real(0.3, 3);
    }
    std::size_t overlapping = 0;
    world.each(ant, [&](Instance& a) {
        world.each(cat, [&](Instance& b) { overlapping += a.overlaps(b) ? 1 : 0; });
    });
    run();
    EXPECT_GT(overlapping, 20U);
    EXPECT_EQ(diary.size(), overlapping);
}

TEST_F(Frame, MasksTurnAndScaleWithTheirInstance) {
    Instance& bar = spawn(cat, {0, 0});
    bar.angle = 45;
    bar.scale = 2;
    EXPECT_TRUE(bar.shape().contains({-140, 140}));
    EXPECT_FALSE(bar.shape().contains({-140, 100}));

    Instance& crossing = spawn(cat, {-40, 100});
    EXPECT_TRUE(bar.overlaps(crossing));
    crossing.position = {10, 100};
    EXPECT_TRUE(bar.bounds().overlaps(crossing.bounds()));
    EXPECT_FALSE(bar.overlaps(crossing));
}

TEST_F(Frame, ARoomChangesAtTheEndOfTheEventAndRunsAFrameBeforeItIsDrawn) {
    watch(
        {"ant destroy", "ant room end", "cat step", "bee create", "bee room start", "bee step", "bee draw"});
    scripts["ant step"] = [&](Instance&) {
        world.go_to(second_room);
        EXPECT_EQ(world.room(), first_room);
    };
    spawn(ant);
    spawn(cat, {300, 200});
    world.loop_in_room(Sound{0});
    world.rumble(1);
    run();
    EXPECT_THAT(diary, ElementsAre("ant step", "ant room end", "bee create", "bee room start", "bee step",
                                   "bee draw"));
    EXPECT_FALSE(host.audio.is_playing(Sound{0}));
    EXPECT_EQ(host.controls.rumble_level, 0);
}

TEST_F(Frame, TheFrozenAreUnseenAndTheirAlarmsStandStill) {
    watch({"ant alarm 0", "ant draw"});
    spawn(ant).arm(0, 2);
    world.freeze_all_but(spawn(cat));
    run(5);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(world.count(insect), 0);
    EXPECT_THAT([&] { return &world.the(ant); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("ant")));

    world.thaw_all();
    run(2);
    EXPECT_THAT(diary, ElementsAre("ant draw", "ant alarm 0", "ant draw"));
}

TEST_F(Frame, WhatIsWellWithinTheViewHasItsBoundsThereAndOnlyTheRestAreOutside) {
    watch({"ant outside", "cat outside"});
    const Rect seen = world.view();
    Random random{11};
    int outside = 0;
    int well_within = 0;
    for (int each = 0; each < 400; ++each) {
        Instance& actor = spawn(each % 2 == 0 ? cat : ant, {random.real(-200, 600), random.real(-200, 500)});
        actor.angle = random.real(360);
        actor.scale = {random.real(-1.5, 1.5), random.real(-3, 3)};
        const Rect bounds = actor.bounds();
        if (actor.is_well_within(seen)) {
            ++well_within;
            EXPECT_TRUE(seen.contains({bounds.left, bounds.top}) &&
                        seen.contains({bounds.right, bounds.bottom}));
        }
        outside += bounds.overlaps(seen) ? 0 : 1;
    }
    run();
    EXPECT_GT(well_within, 25);
    EXPECT_GT(outside, 40);
    EXPECT_EQ(std::ssize(diary), outside);
}

TEST_F(Frame, AMarkLiesBeneathItsDepthAndCountsAmongItsKindUntilItFades) {
    watch({"ant destroy", "ant step"});
    Instance& stain = spawn(ant, {20, 30});
    stain.alpha = 0.5;
    stain.lay_down({.lies = 3, .fade = 0.25, .faintest = 2 * tolerance});
    spawn(ant, {60, 70});
    const auto sprites_drawn = [&] {
        std::vector<std::pair<Vec, double>> drawn;
        for (const auto& command : world.picture().commands)
            if (const auto* sprite = std::get_if<DrawSprite>(&command))
                drawn.emplace_back(sprite->at, sprite->alpha);
        return drawn;
    };

    run(3);
    EXPECT_THAT(sprites_drawn(), ElementsAre(std::pair{Vec{20, 30}, 0.25}, std::pair{Vec{60, 70}, 1.0}));
    EXPECT_EQ(world.count(ant), 2);
    EXPECT_EQ(world.count(insect), 2);
    EXPECT_EQ(world.find(ant), &world.the(ant));
    EXPECT_EQ(std::ranges::count(diary, "ant step"), 3);
    EXPECT_EQ(std::ranges::count(diary, "ant destroy"), 0);

    world.freeze_all_but(world.the(ant));
    run(5);
    EXPECT_THAT(sprites_drawn(), ElementsAre(std::pair{Vec{60, 70}, 1.0}));
    world.thaw_all();
    EXPECT_EQ(world.count(ant), 2);
    run();
    EXPECT_EQ(world.count(ant), 1);

    Instance& puddle = spawn(ant);
    puddle.lay_down({.lies = 100});
    world.restart_room();
    run();
    EXPECT_EQ(world.count(ant), 0);
}

TEST_F(Frame, AKindThatIsNotDefinedCannotBeMade) {
    EXPECT_THAT([&] { spawn(insect); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("insect")));
}

TEST_F(Frame, FrictionGlidesAndPathsComeToRest) {
    static constexpr Vec corner[]{{0, 0}, {10, 0}, {10, 10}};
    Instance& slider = spawn(ant, {});
    slider.move(Heading::right, 5);
    slider.friction = 0.2;
    Instance& glider = spawn(ant, {});
    glider.glide(Heading::down, 35, 20);
    Instance& once = spawn(ant, {5, 5});
    once.follow(corner, 3, PathEnd::stop);
    Instance& on_and_on = spawn(ant, {});
    on_and_on.follow(corner, 1.5, PathEnd::go_on);

    run(30);
    EXPECT_THAT(slider.position, is_near({60, 0}));
    EXPECT_THAT(glider.position, is_near({0, 665}));
    EXPECT_THAT(once.position, is_near({15, 15}));
    EXPECT_THAT(on_and_on.position, is_near({25, 20}));
}

TEST_F(Frame, SteppingGoesRoundWhatIsSolid) {
    constexpr Vec goal{300, 100};
    spawn(bee, {150, 100}).scale = 5;
    Instance& walker = spawn(ant, {0, 100});
    for (int step = 0; step < 100; ++step) {
        walker.step_toward(goal, 5);
        ASSERT_FALSE(walker.overlaps(bee));
    }
    EXPECT_EQ(walker.position, goal);
}

TEST_F(Frame, AClickBetweenTwoFramesIsAPressAndThenARelease) {
    using enum TouchEvent::Change;
    host.controls.script = {TouchEvent{0, down, {0.5, 0.5}}, TouchEvent{0, up, {0.25, 0.5}},
                            TouchEvent{0, moved, {1, 1}}};
    const Touch& mouse = world.input.mouse();
    run();
    EXPECT_TRUE(mouse.pressed && mouse.held && !mouse.released);
    EXPECT_EQ(world.pointer(), (Vec{200, 150}));
    run();
    EXPECT_TRUE(mouse.released && !mouse.held);
    EXPECT_EQ(world.pointer(), (Vec{100, 150}));
}

TEST_F(Frame, AReleaseWhosePressCameInAnEarlierRoomIsNotDelivered) {
    const Switch& key = world.input.key(Key::escape);
    host.controls.script = {KeyEvent{Key::escape, true}};
    world.restart_room();
    run();
    EXPECT_TRUE(key.held && !key.pressed);
    host.controls.script = {KeyEvent{Key::escape, false}};
    run();
    EXPECT_FALSE(key.held || key.released);
}

TEST(Pacer, RunsSixtyFramesASecondOnAnyMonitorAndDropsAStall) {
    using namespace std::chrono_literals;
    for (const int hertz : {30, 60, 75, 144}) {
        Pacer::Time now{};
        Pacer pacer{now};
        int frames = 0;
        for (int refresh = 0; refresh < 10 * hertz; ++refresh)
            frames += pacer.take_due_frames(now += 1'000'000'000ns / hertz);
        EXPECT_NEAR(frames, 600, 1) << hertz;

        EXPECT_EQ(pacer.take_due_frames(now += 3s), 5);
        EXPECT_GT(pacer.next_frame(), now);
    }
}

} // namespace
} // namespace murk::toy
