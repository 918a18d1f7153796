/*
 * Drives the game with random input. play_frame changes the mood when the last one has run out,
 * lets each habit of the mood act by chance, prepares the answers that the game may ask for, and
 * only then runs the frame. A mood is either a random handful of habits or a fight led by an
 * Autopilot. Keys, touches and sticks stay as a habit left them until something else moves them.
 * The choices are drawn from random_, so adding or reordering a draw changes what a given seed
 * does from there on.
 */
#include "harness/monkey.hpp"

#include "shell/mode.hpp"

#include <stdexcept>

namespace murk {
namespace {

// Awkward things to type: nothing, a blank, characters with a meaning in URLs or JSON, multi-byte
// ones, and bytes that are not valid UTF-8.
constexpr std::string_view texts[]{"",  "a",       "Ann",           " ", "&score=9", "%",
                                   "é", "死🧟", "WWWWWWWWWWWWW", "#", "\"\\\n",   "\xff\x80"};

// They range from plain JSON to escaped quotes, values of the wrong type, markup and no text at
// all.
constexpr std::string_view board_replies[]{
    R"({"p1":"Ann","s1":900,"p2":"Bo","s2":"75"})",
    R"({\"p1\":\"A\/nn\",\"s1\":\"-1e300\"})",
    R"({"p1":1e300,"s1":[],"p10":"\u0000"})",
    "<a href>",
    "OK",
    "",
};

bool is_button(const Instance& instance) {
    const auto& touches = instance.world().kinds().traits(instance.kind()).touches;
    return instance.is(Kind::pause) || std::ranges::count(touches, Kind::crosshair_menu) > 0;
}

} // namespace

void Monkey::play_frame() {
    // The count starts at 0, so the first frame already chooses a mood, unless fight_for was
    // called before it.
    if (--frames_of_mood_ < 0) change_mood();
    for (const auto& [act, one_in] : habits_)
        if (random_.one_in(one_in)) (this->*act)();
    answer_the_game();
    play_.run();
}

void Monkey::fight_for(int frames) {
    pilot_.emplace(play_, random_.pick({usual_hands(), Hands::gamepad}));
    habits_ = {{&Monkey::fight, 1}};
    frames_of_mood_ = frames;
}

void Monkey::find_way_out(const std::function<void()>& after_frame) {
    constexpr int patience = 300 * frames_per_second;
    constexpr int frames_per_click = 10;

    let_go();
    play_.plug_pad(false);
    const Room room = play_.room();
    Autopilot pilot{play_, usual_hands()};
    for (int frame = 0; play_.room() == room && !play_.world().has_ended(); ++frame) {
        if (frame == patience) throw std::logic_error{"there is no way out"};
        if (is_tutorial(room) && !some_button()) {
            // The way out of the shooting range leads through all of its lessons.
            pilot.errand = next_door(frame);
            pilot.steer();
        } else if (frame % frames_per_click == 0) {
            click(some_button().value_or(anywhere()));
        }
        play_.run();
        after_frame();
    }
}

void Monkey::change_mood() {
    constexpr Habit habits[]{
        {&Monkey::click_button, 6},
        {&Monkey::click_two_buttons, 10},
        {&Monkey::touch_anywhere, 2},
        {&Monkey::press_key, 3},
        {&Monkey::type, 8},
        {&Monkey::press_pad, 3},
        {&Monkey::push_stick, 10},
        {&Monkey::replug_pad, 30},
        {&Monkey::steer_to_button, 1},
    };

    habits_.clear();
    frames_of_mood_ = random_.whole(30, 600);
    if (random_.one_in(2)) let_go();
    // A fight skips the rest, so the clock and the failing writes stay as an earlier mood set
    // them.
    if (play_.exists(Kind::objplay_weapon) && random_.one_in(2)) return fight_for(frames_of_mood_);

    const int calm = random_.pick({1, 1, 3, 10});
    for (const auto& [act, one_in] : habits)
        if (random_.one_in(2)) habits_.push_back({act, one_in == 1 ? 1 : one_in * calm});
    play_.host.clock.hour_of_day = random_.whole(23);
    play_.host.files.writes_fail = random_.one_in(20);
}

void Monkey::answer_the_game() {
    auto& dialogs = play_.host.dialogs;
    // Drawn anew before each frame, so that a dialog finds its answer ready whenever it opens.
    dialogs.says_yes = random_.one_in(2);
    dialogs.typed_answer = random_.pick(texts);
    if (random_.one_in(4)) dialogs.typed_answer.reset();

    // Some answers come only after the game has given up on them, or has left the room.
    auto& http = play_.host.http;
    // At most one request is answered in a frame, the oldest first, after a wait of 150 frames on
    // average. The numbers given to answer begin at 1.
    if (requests_answered_ < http.requests.size() && random_.one_in(150))
        http.answer(static_cast<int>(++requests_answered_), random_.pick({200, 200, 0, 404, 500}),
                    std::string{random_.pick(board_replies)});
}

void Monkey::click_button() {
    const auto button = some_button();
    if (!button) return;
    for (int clicks = random_.pick({1, 1, 2, 3}); clicks > 0; --clicks)
        click(*button);
}

/// The mouse, a second finger and the gamepad, with their presses or their releases in one frame.
void Monkey::click_two_buttons() {
    const Vec first = some_button().value_or(anywhere());
    const Vec second = some_button().value_or(anywhere());
    play_.hold_at(first).hold_at(second, 1).hold(PadButton::a);
    play_.release_at(first).release_at(second, 1).release(PadButton::a);
}

void Monkey::touch_anywhere() {
    const int touch = random_.one_in(2) ? 0 : random_.whole(touch_count - 1);
    const Vec place = random_.one_in(3) ? some_button().value_or(Vec{}) : anywhere();
    // Presses and releases are drawn apart, so a finger may stay down for many frames, or lift
    // somewhere other than where it pressed.
    switch (random_.whole(2)) {
    case 0: play_.point_at(place, touch); break;
    case 1: play_.hold_at(place, touch); break;
    default: play_.release_at(place, touch);
    }
}

void Monkey::press_key() {
    const auto key = static_cast<Key>(random_.whole(static_cast<int>(Key::other)));
    play_.send(KeyEvent{key, !play_.world().input.key(key).held});
}

void Monkey::type() {
    play_.type(std::string{random_.pick(texts)});
}

void Monkey::press_pad() {
    const auto button = static_cast<PadButton>(random_.whole(static_cast<int>(PadButton::right_trigger)));
    play_.send(PadButtonEvent{button, !play_.world().input.pad(button).held});
}

void Monkey::push_stick() {
    const Stick stick = random_.pick({Stick::left, Stick::right});
    play_.push(stick, random_.one_in(3) ? Vec{} : Vec{random_.real(-1, 1), random_.real(-1, 1)});
}

void Monkey::replug_pad() {
    play_.plug_pad(!random_.one_in(3));
}

void Monkey::steer_to_button() {
    constexpr double cursor_speed = 16;
    const Instance* cursor = play_.world().find(Kind::crosshair_menu);
    // Kept from call to call, as a new choice in each frame would send the cursor to and fro. It
    // is dropped only by chance on arrival, so it may outlast the button, or even the room.
    if (!cursor_goal_) cursor_goal_ = some_button();
    if (!cursor || !cursor_goal_) return;
    if (!play_.world().input.pad_connected()) play_.plug_pad();

    // Measured in frames of travel at full tilt: 80 away gives 5 and a full push, 8 away gives 0.5
    // and half a push, so the cursor slows down instead of overshooting. Nothing is pressed until
    // it is within 16.
    const Vec way = (play_.world().view().nearest_to(*cursor_goal_) - cursor->position) / cursor_speed;
    play_.push(Stick::right, {}).push(Stick::left, way / std::max(length(way), 1.0));
    if (length(way) > 1) return;

    const auto button = random_.pick({PadButton::a, PadButton::right_shoulder, PadButton::right_trigger});
    if (random_.one_in(4)) play_.hold(button).release(button);
    if (random_.one_in(8)) cursor_goal_.reset();
}

void Monkey::fight() {
    // When there is nobody to steer, the mood is only marked as over, and the next play_frame
    // changes it. Calling change_mood here would clear habits_ while play_frame is still walking
    // through it.
    if (pilot_ && play_.exists(Kind::objplay_weapon))
        pilot_->steer();
    else
        frames_of_mood_ = 0;
}

Hands Monkey::usual_hands() const {
    return play_.host.device == Device::windows ? Hands::mouse_and_keys : Hands::touch;
}

std::optional<Vec> Monkey::next_door(int frame) const {
    // A marker that has been touched looks like any other, so it tries each for a while.
    constexpr int frames_per_door = 10 * frames_per_second;
    // If that marker does not exist the errand stays empty, and the pilot goes by its own choice
    // of destination.
    const Instance* door =
        play_.world().find(frame / frames_per_door % 2 == 0 ? Kind::tut_door_l : Kind::tut_door_r);
    return door ? std::optional{door->position} : std::nullopt;
}

std::optional<Vec> Monkey::some_button() {
    std::vector<Vec> places;
    for (const auto& entry : play_.world().population().entries()) {
        const Instance& instance = *entry.instance;
        if (!instance.is_live() || !is_button(instance)) continue;
        const Vec middle = instance.bounds().centre();
        // An open dialog gets most of the attention, but what lies beneath it gets some.
        const std::size_t weight = instance.depth == Depth::answer ? 4 : 1;
        if (play_.world().view().contains(middle)) places.insert(places.end(), weight, middle);
    }
    return places.empty() ? std::nullopt : std::optional{random_.pick(places)};
}

Vec Monkey::anywhere() {
    // The pointer can also be in the black bars round the picture.
    constexpr double bar = 50;
    const Rect view = play_.world().view();
    return {random_.real(view.left - bar, view.right + bar), random_.real(view.top - bar, view.bottom + bar)};
}

void Monkey::click(Vec place) {
    play_.hold_at(place).release_at(place);
}

void Monkey::let_go() {
    for (int key = 0; key < static_cast<int>(Key::other); ++key)
        play_.release(static_cast<Key>(key));
    // Each touch is lifted where its pointer already is, so that letting go does not also move it.
    for (int touch = 0; touch < touch_count; ++touch)
        play_.release_at(play_.world().pointer(touch), touch);
    play_.plug_pad(play_.world().input.pad_connected());
}

} // namespace murk
