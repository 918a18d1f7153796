/*
 * Walks through the menus by mouse, touch, gamepad and keyboard and checks which room each press
 * leads to. The routes are lists of steps, a button and the room it opens, and they differ by
 * device in the branch where money is spent or earned. Other tests place a single button in a room
 * by a layout of their own, to try it without the way there. The rest looks at what moves, fades
 * or sounds in these rooms.
 */
#include "support/test.hpp"

namespace murk {
namespace {

struct Step {
    Kind button;
    Room leads_to;
};

/// The way into the money room's branch and back out of it to the shop hub.
std::vector<Step> money_branch(Device device) {
    constexpr Kind back = Kind::object107;
    switch (device) {
    case Device::windows: return {{Kind::obj_gotomoney, Room::slotsroom_PC}, {back, Room::skinobones}};
    case Device::android:
        return {{Kind::obj_gotomoney, Room::buyroom},
                {Kind::clicktotradecoins, Room::slotsroom},
                {back, Room::buyroom},
                {Kind::obj_forfreebee, Room::earngoldroom},
                {back, Room::buyroom},
                {back, Room::skinobones}};
    case Device::ios:
        return {{Kind::obj_gotomoney, Room::buyroom},
                {Kind::obj_forfreebee, Room::earngoldroom},
                {back, Room::buyroom},
                {back, Room::skinobones}};
    }
    // Reached by none of the three devices; it gives the function a value on every path.
    return {};
}

/// From the main menu through every room of every branch, and back out to the title.
std::vector<Step> tour(Device device) {
    constexpr Kind back = Kind::object107;
    // A step starts in the room where the one before it ended, so the order is part of the data
    // and a new step must leave the chain unbroken.
    std::vector<Step> steps{
        {Kind::object108, Room::levelselectings},
        {back, Room::menuroom},
        {Kind::clicktopacisve, Room::selectPAC},
        {back, Room::menuroom},
        {Kind::clicklevelstats, Room::statslevel},
        {back, Room::menuroom},
        {Kind::clickleader, Room::leaderroom},
        {Kind::leaderswitch_right, Room::leader_2},
        {Kind::leaderswitch_right, Room::leader_3},
        {back, Room::menuroom},
        {Kind::clickleader, Room::leaderroom},
        {Kind::leaderswitch_left, Room::achiev_1},
        {back, Room::menuroom},
        {Kind::clickgearoptions, Room::optionsroom},
        {Kind::clickcreditsroom, Room::creditsroom},
        {back, Room::optionsroom},
        {back, Room::menuroom},
        {Kind::clickoptions, Room::skinobones},
    };
    // The branch starts and ends in skinobones, which is where the steps before it arrive and the
    // steps after it begin.
    std::ranges::copy(money_branch(device), std::back_inserter(steps));
    // The way back from skinmenu skips the hub and leads straight to the main menu.
    steps.insert(steps.end(),
                 {{Kind::obj_gotoskins, Room::skinmenu}, {back, Room::menuroom}, {back, Room::mainroom}});
    return steps;
}

PlayOptions room_with(Kind kind, Device device = Device::windows) {
    // The layout holds that one object, at a known place, so a button can be tried in a room
    // whichever others belong there.
    return {.device = device, .layout = RoomLayout{menu_size, no_sprite, {{kind, {300, 300}}}}};
}

TEST(Menus, WholeTreeByMouseOrTouch) {
    for (const Device device : all_devices) {
        Play play{{}, Room::menuroom, {.device = device}};
        for (const auto& [button, leads_to] : tour(device)) {
            // Stops at the first wrong room, since the remaining steps would look for their
            // buttons in the wrong place.
            ASSERT_EQ(play.click(button).run().room(), leads_to) << device << ' ' << button;
            EXPECT_EQ(play.count(Kind::crosshair_menu), device == Device::windows ? 1 : 0) << leads_to;
        }
    }
}

TEST(Menus, WholeTreeByGamepadAlone) {
    // The three buttons are equal as a click, so the whole route is walked once with each.
    for (const PadButton with : {PadButton::a, PadButton::right_shoulder, PadButton::right_trigger}) {
        Play play{{}, Room::menuroom};
        for (const auto& [button, leads_to] : tour(Device::windows))
            ASSERT_EQ(play.pad_click(button, with).run().room(), leads_to) << button;
    }
}

TEST(Menus, AHeldOnBackGoesBackOneRoomOnly) {
    Play play{{}, Room::slotsroom_PC};
    // The button stays down for 60 frames, well past the change of room: the press counts where it
    // began and is not taken up again by the next room.
    EXPECT_EQ(play.steer_to(Kind::object107).hold(PadButton::a).run(60).room(), Room::skinobones);
}

TEST(Menus, EscapeAndTheBackButtonsOfTheGamepadWorkAnywhere) {
    // The last pair leads to itself: in rtut_gold these keys do nothing.
    const std::pair<Room, Room> ways_back[]{
        {Room::slotsroom, Room::buyroom},   {Room::earngoldroom, Room::buyroom},
        {Room::buyroom, Room::skinobones},  {Room::leader_2, Room::menuroom},
        {Room::leader_3, Room::menuroom},   {Room::achiev_1, Room::menuroom},
        {Room::rtut_gold, Room::rtut_gold},
    };
    for (const auto& [from, to] : ways_back) {
        Play play{{}, from, room_with(Kind::object107, Device::android)};
        EXPECT_EQ(play.tap(Key::escape).room(), to);
        // The room is entered afresh before each of the other buttons, as the press before it has
        // usually left it.
        EXPECT_EQ(play.enter(from).plug_pad().tap(PadButton::b).run().room(), to);
        EXPECT_EQ(play.enter(from).tap(PadButton::x).run().room(), to);
    }
}

TEST(Menus, UnderADialogOnlyTheBackButtonWorks) {
    Play play{{}, Room::menuroom};
    // Escape opens the dialog in this room instead of leaving it. The click and the gamepad's
    // click that follow are both swallowed.
    play.tap(Key::escape).click(Kind::object108).run().pad_click(Kind::clickoptions).run();
    EXPECT_EQ(play.room(), Room::menuroom);
    EXPECT_EQ(play.click(Kind::object107).run().room(), Room::mainroom);
    // Leaving by the back button must also release the lock, or the buttons of the next room would
    // stay dead.
    EXPECT_FALSE(play.state().questionask.is_held());
}

TEST(Menus, ShortcutsSkipThePick) {
    const Step shortcuts[]{{Kind::object111, Room::playroom},
                           {Kind::passicnevctt, Room::pacifistroom},
                           {Kind::object211, Room::leaderroom}};
    for (const auto& [button, leads_to] : shortcuts) {
        Play play{{}, Room::menuroom, room_with(button, Device::ios)};
        EXPECT_EQ(play.click(button).run().room(), leads_to);
    }
}

TEST(Menus, PicturesSlideInFromOutsideAndComeToRestInView) {
    const std::pair<Room, Kind> sliders[]{
        {Room::menuroom, Kind::object106},           {Room::selectPAC, Kind::object104},
        {Room::levelselectings, Kind::levelpicking}, {Room::levelselectings, Kind::levelpickingtext},
        {Room::skinobones, Kind::obj_gotoskins},     {Room::skinobones, Kind::obj_gotomoney},
    };
    for (const auto& [room, kind] : sliders) {
        Play play{{}, room};
        // Checked before a frame has run, so the picture must already be placed outside when the
        // room opens; 100 frames are enough to bring it in.
        EXPECT_FALSE(play.world().view().contains(play.the(kind).position)) << kind;
        EXPECT_TRUE(play.run(100).world().view().contains(play.the(kind).position)) << kind;
    }
}

TEST(Menus, PassingPicturesEndByThemselves) {
    // Lifetimes in frames, counted from the spawn. They are exact, so a picture that ends one
    // frame early or late fails.
    const std::pair<Kind, int> lives[]{
        {Kind::obj_menuspark, 5}, {Kind::flashmenys, 2}, {Kind::flashleader, 2}, {Kind::loadzombs, 20}};
    for (const auto& life : lives) {
        Play play{{}, Room::creditsroom};
        // Without a sprite the picture would pass the count below and yet not be seen.
        EXPECT_NE(play.spawn(life.first).sprite, no_sprite);
        EXPECT_EQ(play.run_until([&] { return !play.exists(life.first); }), life.second) << life.first;
    }
}

TEST(Menus, SparksAreSilentInSomePlayRooms) {
    // The spark is part of the room's layout, so its sound, if there is one, starts as the room
    // opens and no frame has to run.
    for (const auto& [room, heard] : {std::pair{Room::PlayroomPC, false}, {Room::Playroom2PC, true}}) {
        const Play play{{}, room, room_with(Kind::obj_menuspark)};
        EXPECT_EQ(play.host.audio.is_playing(Sound::s_pistolshot), heard) << room;
    }
}

TEST(Menus, OnlyWindowsAdvertisesTheSlots) {
    for (const Device device : all_devices)
        EXPECT_EQ(Play({}, Room::skinobones, {.device = device}).shows(Sprite::gamblePC),
                  device == Device::windows);
}

} // namespace
} // namespace murk
