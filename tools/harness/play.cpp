/*
 * Runs the game on a host of its own, so that a scene can be scripted. The constructor puts the
 * save file in place, builds the game on the host's ports, loads the save and enters the room.
 * After that, send only queues input, and nothing happens in the game until run ticks it. Waiting
 * goes through run_until, which throws when its frames are used up.
 */
#include "harness/play.hpp"

#include "rooms/game_content.hpp"
#include "shell/mode.hpp"

#include <stdexcept>

namespace murk {
namespace {

template <class Command, class Test>
bool any_command(const DrawList& picture, Test test) {
    return std::ranges::any_of(picture.commands, [&](const DrawCommand& command) {
        const auto* wanted = std::get_if<Command>(&command);
        return wanted && test(*wanted);
    });
}

} // namespace

// Of the play, tutorial and money rooms, only the one that belongs to the device counts.
// earngoldroom is for all devices but Windows, slotsroom for Android alone, and any other room for
// every device.
bool is_entered_on(Room room, Device device) {
    if (const auto mode = mode_of(room)) return room == play_room(*mode, device);
    if (is_tutorial(room)) return room == tutorial_room(device);
    if (room == Room::slotsroom_PC || room == Room::buyroom) return room == money_room(device);
    if (room == Room::earngoldroom) return device != Device::windows;
    return room != Room::slotsroom || device == Device::android;
}

Play::Play(const Saved& save, Room room, const PlayOptions& options) : host{options.device, sound_table()} {
    host.clock.next_seed = options.seed << 32;
    SaveFile{host.files}.save(save);
    if (!host.files.write(settings_file_name,
                          host.files.read(settings_file_name).text + options.more_settings))
        throw std::runtime_error{"cannot put the save in place"};

    auto content = game_content();
    if (options.layout) content[room] = *options.layout;
    game_ = std::make_unique<Game>(std::move(content), host.ports(options.http ? *options.http : host.http));
    // Only the Saved part of the state is replaced, and from the file, so that more_settings
    // counts too. It has to happen before the room is entered and its first frame runs.
    static_cast<Saved&>(state()) = game_->save_file.load();
    enter(room);
}

Play& Play::run(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        game_->tick();
    return *this;
}

int Play::run_until(const std::function<bool()>& done, int most_frames) {
    for (int frames = 0;; ++frames, run()) {
        if (done()) return frames;
        if (frames == most_frames)
            throw std::runtime_error{"still waiting in " + std::string{room_names()[index_of(room())]} +
                                     " after " + std::to_string(frames) + " frames"};
    }
}

int Play::run_until(Room room, int most_frames) {
    return run_until([&] { return world().room() == room; }, most_frames);
}

Play& Play::enter(Room room) {
    world().go_to(room);
    return run();
}

Play& Play::send(const InputEvent& event) {
    host.controls.script.push_back(event);
    return *this;
}

Play& Play::send_touch(Vec place, int touch, TouchEvent::Change change) {
    const Rect view = world().view();
    // Places become fractions of the view as it is now: with a view that begins at x 100 and is
    // 800 wide, x 300 becomes 0.25.
    return send(TouchEvent{
        touch, change, {(place.x - view.left) / view.size().x, (place.y - view.top) / view.size().y}});
}

Vec Play::place_of(Kind button) {
    // The place of a button that is still moving would be out of date by the time of the press.
    run_until([&] { return the(button).speed == 0; }, 100);
    const Vec place = the(button).bounds().centre();
    if (the(button).shape().form == MaskForm::none || !world().view().contains(place))
        throw std::runtime_error{std::string{kind_names()[index_of(button)]} + " cannot be reached"};
    return place;
}

Play& Play::steer_to(Kind button) {
    constexpr double cursor_speed = 16;
    if (!world().input.pad_connected()) plug_pad().run();
    const Vec goal = place_of(button);
    run_until([&] {
        const Vec way = (goal - the(Kind::crosshair_menu).position) / cursor_speed;
        // That is within 3.2 of the goal, a fifth of one frame's travel.
        const bool is_there = length(way) < 0.2;
        push(Stick::left, is_there ? Vec{} : way / std::max(length(way), 1.0));
        return is_there;
    });
    // The stick was centred during the last test, so it takes this frame for the game to notice.
    return run();
}

Play& Play::destroy_all(Kind kind) {
    world().each(kind, [](Instance& instance) { instance.destroy(); });
    return *this;
}

// Reads the file and not the state, so a change shows only once it has been written. A missing key
// is treated like a value that is no number.
double Play::saved(std::string_view key) {
    const Ini file{world().ports().files.read(settings_file_name).text};
    if (const auto number = to_number(file.find("Settings", key).value_or(""))) return *number;
    throw std::runtime_error{"the save has no number under " + std::string{key}};
}

// The text must be the whole of one drawing command in the current picture; part of a longer one
// does not count.
bool Play::shows(std::string_view text) {
    return any_command<DrawText>(world().picture(),
                                 [&](const DrawText& drawn) { return drawn.text == text; });
}

bool Play::shows(Sprite sprite) {
    return any_command<DrawSprite>(world().picture(),
                                   [&](const DrawSprite& drawn) { return drawn.sprite == sprite; });
}

} // namespace murk
