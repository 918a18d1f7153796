/*
 * Makes the wide surveys: each room on each device that can enter it, and sheets that show the
 * sprites with origin, mask and sample frames. The rooms are played for a while and shot like
 * other scenes, whereas the sheets are drawn on a canvas and handed over as finished lists. The
 * sheets fill row by row, and a picture that finds no space closes the current sheet and opens the
 * next.
 */
#include "gallery/scenes.hpp"

namespace murk {
namespace {

constexpr Vec sheet_size{1600, 1000};
constexpr Colour mask_colour{255, 0, 255};
constexpr Colour origin_colour{0, 255, 255};

void outline(Canvas& canvas, const Shape& mask) {
    if (mask.form == MaskForm::none) return;
    const bool round = mask.form == MaskForm::circle;
    // A circle is drawn as 24 chords of 15 degrees, a box as 4 sides of 90.
    const double step = round ? 15 : 90;
    // Starting at 45 degrees with a radius of √2 gives the points (±1, ±1), which the half sizes
    // then stretch to the corners of the box. A circle keeps radius 1, so its points lie on the
    // mask's edge.
    const auto corner = [&](double angle) {
        return mask.centre + along(angle, round ? 1 : std::numbers::sqrt2) * Scale{mask.half.x, mask.half.y};
    };
    canvas.pen.colour = mask_colour;
    for (double angle = 45; angle < 405; angle += step)
        canvas.line(corner(angle), corner(angle + step), 1);
}

/// Lays pictures out in rows, and starts a new sheet when one is full.
class ContactSheets {
public:
    explicit ContactSheets(Gallery& gallery) : gallery_{gallery} { begin_sheet(); }

    void add(Sprite sprite, int frame) {
        constexpr double caption_height = 26;
        const SpriteInfo& info = sprite_table()[index_of(sprite)];
        const double largest = frame == 0 ? 320 : 110;
        // The longer side is fitted to the limit and never enlarged: a first frame 640 wide is
        // halved, one 100 wide keeps its size.
        const double zoom = std::min(largest / std::max(info.box.size().x, info.box.size().y), 1.0);
        const Vec size = info.box.size() * zoom;
        // A first frame gets at least 130 across, so that the caption above a small sprite has
        // room.
        const double width = std::max(size.x, frame == 0 ? 130.0 : 0.0);
        const Vec corner = allot({width + 8, size.y + caption_height + 8});
        // Taking off the box's scaled left and top puts the sprite's upper left corner right under
        // the caption, wherever its origin lies.
        const Vec origin = corner + Vec{0, caption_height} - Vec{info.box.left, info.box.top} * zoom;

        canvas_.sprite({sprite, origin, frame, zoom});
        // Caption, mask and origin belong to the first frame; later frames are the bare picture.
        if (frame > 0) return;
        canvas_.pen = {Font::small};
        canvas_.text(corner, std::string{info.name}, width);
        outline(canvas_, Shape::of(info, origin, zoom, 0));
        canvas_.pen.colour = origin_colour;
        canvas_.line(origin - Vec{5, 0}, origin + Vec{5, 0}, 1);
        canvas_.line(origin - Vec{0, 5}, origin + Vec{0, 5}, 1);
    }

    void finish_sheet() {
        ++sheets_;
        // The background goes in first, since later commands are drawn over it.
        DrawList sheet = blank_sheet(sheet_size);
        std::ranges::copy(canvas_.list().commands, std::back_inserter(sheet.commands));
        // Numbers below ten get a leading zero, so sheet 9 sorts before sheet 10.
        gallery_.take((sheets_ < 10 ? "sprites-0" : "sprites-") + std::to_string(sheets_), sheet);
        begin_sheet();
    }

private:
    void begin_sheet() {
        canvas_.begin_frame({0, 0, sheet_size.x, sheet_size.y});
        next_ = {};
        row_height_ = 0;
    }

    // Places must be asked for before anything of the picture is drawn, because a full sheet is
    // handed over in here. At x 1500, a picture 138 wide would end at 1638, beyond 1600, so it
    // starts a new row.
    Vec allot(Vec size) {
        if (next_.x + size.x > sheet_size.x) {
            next_ = {0, next_.y + row_height_};
            row_height_ = 0;
        }
        if (next_.y + size.y > sheet_size.y) finish_sheet();
        // Read only now, as finishing a sheet sets the place back to the upper left corner.
        const Vec corner = next_;
        next_.x += size.x;
        row_height_ = std::max(row_height_, size.y);
        return corner;
    }

    Gallery& gallery_;
    Canvas canvas_;
    Vec next_;
    double row_height_ = 0;
    int sheets_ = 0;
};

} // namespace

DrawList blank_sheet(Vec size) {
    const Rect area{0, 0, size.x, size.y};
    return {.view = area, .commands = {DrawRect{area, {75, 87, 99}}}};
}

void stage_every_room(Gallery& gallery) {
    constexpr std::pair<Device, const char*> devices[]{
        {Device::windows, "windows"}, {Device::ios, "ios"}, {Device::android, "android"}};
    constexpr int settling_frames = 110;
    const Saved save{.finishtutorial = 1, .firstpause = 1, .zombiebucks = 120, .zombiecoins = 175};

    for (std::size_t index = 0; index < room_names().size(); ++index)
        for (const auto& [device, device_name] : devices) {
            const auto room = static_cast<Room>(index);
            if (!is_entered_on(room, device)) continue;
            Play play{save, room, {.device = device}};
            // Init is shot without playing a frame; the other rooms get time to settle.
            play.point_at({640, 420}).run(room == Room::Init ? 0 : settling_frames);
            gallery.shoot("room-" + std::string{room_names()[index]} + '-' + device_name, play);
        }
}

void stage_contact_sheets(Gallery& gallery) {
    ContactSheets sheets{gallery};
    // Counting starts after `Sprite::none`, which has no picture to show.
    for (std::size_t index = index_of(Sprite::none) + 1; index < sprite_table().size(); ++index) {
        constexpr int most_frames = 6;
        const int frames = sprite_table()[index].frames;
        // The step is the frame count divided by six and rounded up, so there are never more than
        // six pictures: 20 frames give a step of 4 and show 0, 4, 8, 12 and 16.
        for (int frame = 0; frame < frames; frame += (frames + most_frames - 1) / most_frames)
            sheets.add(static_cast<Sprite>(index), frame);
    }
    // The last sheet is seldom full, so nothing but this call would hand it over.
    sheets.finish_sheet();
}

} // namespace murk
