// The real controls, worked through SDL's virtual gamepad and through events put into its queue.

#include "platform/sdl/sdl_controls.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "program/desk.hpp"

namespace murk {
namespace {

// A gamepad that exists only within SDL: it is plugged in when made, unplugged when destroyed, and
// keeps the last rumble it was sent.
class VirtualPad {
public:
    VirtualPad() {
        // SDL's own structures are filled in by the fields that matter, the rest left zero.
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // These two match the one pair of ids that LongControls lets through; with others the pad
        // would be ignored.
        description.vendor_id = 1;
        description.product_id = 1;
        // Handed back to the callback below, which has no other way to find its pad. The address
        // must stay the same, hence no copies.
        description.userdata = this;
        description.Rumble = [](void* pad, Uint16 low, Uint16 high) {
            static_cast<VirtualPad*>(pad)->motors = {low, high};
            return 0;
        };
        // Attaching gives a device index, which is what opening takes.
        stick_.reset(
            or_fail(SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description)), "plug a gamepad in"));
        // An axis starts at 0, which for a trigger is half pulled, so it is let go here.
        pull_trigger(0);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() {
        // Detaching takes a device index, and indices shift as pads come and go, so the pad is
        // looked up by its instance id, which does not change. The stick is closed only after
        // this, with the members.
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(stick_.get()))
                SDL_JoystickDetachVirtual(index);
    }

    void hold(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(stick_.get(), button, 1); }
    // A share runs from -1 to 1, and 1 becomes the axis maximum of 32767.
    void tilt(SDL_GameControllerAxis axis, double share) {
        SDL_JoystickSetVirtualAxis(stick_.get(), axis, static_cast<Sint16>(share * SDL_JOYSTICK_AXIS_MAX));
    }
    // Maps a pull of 0 to 1 onto the whole axis: 0 gives -1, 0.5 gives 0 and 1 gives 1.
    void pull_trigger(double share) { tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 2 * share - 1); }

    std::pair<int, int> motors;

private:
    Owned<SDL_Joystick, SDL_JoystickClose> stick_;
};

// Feeds the real controls into an Input, one frame at a time. What a test does to a pad or a
// finger shows only after the next call of frame().
class LongControls : public testing::Test {
protected:
    LongControls() {
        // Nothing gives the window the focus, and a real gamepad on this machine must stay out of it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0001/0x0001");
        frame();
        frame();
    }

    // Returns the fixture's own input, so a test may call this once and then read further values
    // of the same frame from that member.
    const Input& frame() {
        std::vector<InputEvent> events;
        controls.poll(events);
        input.begin_frame(events);
        return input;
    }

    // Only queues the event. The place is a share of the window, from 0 to 1, not a pixel.
    static void finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = 77;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }

    // Comes first, because the controls are built on its window and must be gone before it.
    Desk desk;
    SdlControls controls{desk.window()};
    Input input;
};

TEST_F(LongControls, AGamepadComesAndGoesAtAnyTimeAndTheNextTakesOver) {
    EXPECT_FALSE(input.pad_connected());
    std::optional<VirtualPad> first{std::in_place};
    EXPECT_TRUE(frame().pad_connected());

    std::optional<VirtualPad> second{std::in_place};
    frame();
    // Both pads are pressed in the same frame, but only the one that came first is heard.
    first->hold(SDL_CONTROLLER_BUTTON_A);
    second->hold(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(frame().pad(PadButton::a).pressed);
    EXPECT_FALSE(input.pad(PadButton::b).held);

    first.reset();
    EXPECT_TRUE(frame().pad_connected());
    // The button was never let go, so unplugging has to release it.
    EXPECT_FALSE(input.pad(PadButton::a).held);
    second->hold(SDL_CONTROLLER_BUTTON_START);
    second->tilt(SDL_CONTROLLER_AXIS_LEFTX, 1);
    EXPECT_TRUE(frame().pad(PadButton::start).pressed);

    second.reset();
    EXPECT_FALSE(frame().pad_connected());
    EXPECT_EQ(input.stick(Stick::left), Vec{});
}

TEST_F(LongControls, SticksRestAtZeroTheTriggerDoesNotChatterAndBothMotorsRumble) {
    VirtualPad pad;
    frame();
    // With no dead zone in the input, the zero expected for a tilt of 0.12 has to come from the
    // controls themselves.
    input.set_dead_zone(0);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0.12);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, -0.12);
    pad.tilt(SDL_CONTROLLER_AXIS_RIGHTY, -1);
    EXPECT_EQ(frame().stick(Stick::left), Vec{});
    EXPECT_THAT(input.stick(Stick::right), is_near({0, -1}));

    // The order matters: 0.45 does not press the trigger on the way up, but keeps it held once
    // 0.55 has pressed it.
    for (const auto& [pull, held] : {std::pair{0.45, false}, {0.55, true}, {0.45, true}, {0.2, false}}) {
        pad.pull_trigger(pull);
        EXPECT_EQ(frame().pad(PadButton::right_trigger).held, held) << pull;
    }

    controls.rumble(1);
    EXPECT_EQ(pad.motors, std::pair(65535, 65535));
    controls.rumble(0);
    EXPECT_EQ(pad.motors, std::pair(0, 0));
}

TEST_F(LongControls, FiveFingersKeepTheirSlotsAndASixthIsIgnored) {
    // Fingers 100 to 104 fill slots 0 to 4 in the order they come down, and 105 finds none left.
    for (int id = 0; id < 6; ++id)
        finger(SDL_FINGERDOWN, 100 + id, 0.125F * static_cast<float>(id), 0.5F);
    frame();
    for (int slot = 0; slot < touch_count; ++slot) {
        EXPECT_TRUE(input.touch(slot).pressed) << slot;
        EXPECT_THAT(input.touch(slot).place, is_near({0.125 * slot, 0.5}));
    }

    finger(SDL_FINGERUP, 101, 0.125F, 0.5F);
    // The sixth finger moves while slot 1 is being freed, and the move of finger 104 must still
    // land in slot 4.
    finger(SDL_FINGERMOTION, 105, 1, 1);
    finger(SDL_FINGERMOTION, 104, 0.75F, 0.25F);
    EXPECT_TRUE(frame().touch(1).released);
    EXPECT_THAT(input.touch(4).place, is_near({0.75, 0.25}));

    // A new finger takes the freed slot 1, while the others stay where they are.
    finger(SDL_FINGERDOWN, 106, 0.5F, 0.5F);
    EXPECT_TRUE(frame().touch(1).pressed);
}

TEST_F(LongControls, APlaceIsMeasuredInTheLetterboxedPictureAndStaysOnIt) {
    // A square picture leaves bars of 3.5 pixels left and right in the 16 x 9 window.
    desk.window().present({.view = {0, 0, 100, 100}}, nullptr);
    // The picture is 9 pixels wide and starts at 3.5, so (5.75 - 3.5) / 9 = 0.25. The second
    // finger, at pixel 15.2, would come to 1.3 and is held at 1.
    finger(SDL_FINGERDOWN, 1, 5.75F / 16, 0.5F);
    finger(SDL_FINGERDOWN, 2, 0.95F, 0.25F);
    EXPECT_THAT(frame().touch(0).place, is_near({0.25, 0.5}));
    EXPECT_THAT(input.touch(1).place, is_near({1, 0.25}));
}

} // namespace
} // namespace murk
