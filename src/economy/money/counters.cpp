/*
 * Shows the gold and bones balances, mostly as pairs of an icon and a number that takes its place
 * from the icon. Menu and pause icons spawn their own numbers, so the icon is there first; the
 * room icons spawn none. A number reads the balance from the saved state whenever it draws, so
 * code that changes a balance has nobody to notify. Several of the icons also write the save as
 * they appear.
 */
#include "economy/kinds.hpp"
#include "economy/slides.hpp"
#include "shell/outlined_text.hpp"

namespace murk {
namespace {

constexpr auto gold = &Saved::zombiecoins;
constexpr auto bones = &Saved::zombiebucks;

/// Where a counter stands, which decides its layer and how it comes in.
enum class Place : std::uint8_t { menu, room, pause };

constexpr Depth depth_in(Place place) {
    return place == Place::room ? Depth::hud : Depth::label;
}

// The text is `before`, the balance and `after` in a row: with 120 gold, `drawcoins` writes "x
// 120" and `drawcoins_pause` writes "120 x".
struct Readout {
    Kind kind;
    Place place;
    double Saved::*balance;
    const char* before;
    const char* after;
    Align align;
    std::optional<Kind> icon;
    double from_icon = 0;
    Colour pen_colour = colours::black; ///< What it leaves in the pen; its own text is always white.
};

// Right-aligned numbers with an icon have a negative `from_icon`, as their text ends at that
// point: with the icon at x = 900, an offset of -60 ends it at 840.
constexpr Readout readouts[]{
    {Kind::draw_showingcoin, Place::menu, gold, "", " x", Align::right, Kind::mainmenu_coinshow, -60},
    {Kind::draw_showingbucks, Place::menu, bones, "x ", "", Align::left, Kind::mainmenu_zombieshow},
    {Kind::drawzombiebucks, Place::room, bones, "x ", "", Align::left, Kind::zombiebuckshowing},
    {Kind::drawcoins, Place::room, gold, "x ", "", Align::left, Kind::zombiecoinshowing, 4, colours::white},
    {Kind::drawcoin2, Place::room, gold, "", " x ", Align::right, Kind::zombiecoinshowing2, -50},
    {Kind::drawzombiebucks2, Place::room, bones, "", "x", Align::right, std::nullopt},
    {Kind::drawcoins_pause, Place::pause, gold, "", " x", Align::right, Kind::coinsshow_pause, -60},
    {Kind::zombiebuckshow_pause, Place::pause, bones, "", " x", Align::right, Kind::zombiebuck_pause, -70},
};

/// A balance, written beside its icon.
class Number final : public Object {
public:
    explicit Number(const Readout* readout) : readout_{*readout} {}

private:
    void on_create() override { stand_by_icon(); }

    // Menu icons slide in, so their numbers follow them, at the end of the step when the icon has
    // moved. Elsewhere the place taken on creation is kept.
    void on_end_step() override {
        if (readout_.place == Place::menu) stand_by_icon();
    }

    void on_draw(Canvas& canvas) override {
        canvas.pen = {Font::font0, readout_.align, readout_.pen_colour};
        draw_text_outline_color(canvas, position, readout_.place == Place::menu ? 3 : 2,
                                readout_.before + to_text(state().*readout_.balance) + readout_.after);
    }

    // Without an icon, as for `drawzombiebucks2`, the number stays where it was put. With one, the
    // icon must already exist.
    void stand_by_icon() {
        if (readout_.icon) position = the(*readout_.icon).position + Vec{readout_.from_icon, 0};
    }

    const Readout& readout_;
};

class MenuIcon final : public SlideIn {
public:
    explicit MenuIcon(Kind number) : SlideIn{from_above}, number_{number} {}

private:
    // The base call comes first because this override replaces the slide's own start.
    void on_create() override {
        SlideIn::on_create();
        writevars();
        // That room shows its gold with the trade's counter; this one only feeds the slot machine.
        if (is(Kind::mainmenu_coinshow) && room() == Room::slotsroom_PC)
            alpha = 0;
        else
            spawn(number_);
    }

    Kind number_;
};

/// Its save is what keeps the bones that the pause shop has just given away.
class PauseIcon final : public Object {
public:
    explicit PauseIcon(Kind number) : number_{number} {}

private:
    void on_create() override {
        writevars();
        spawn(number_);
    }

    // The number is a separate object and would outlast its icon, so it is taken down with it.
    void on_destroy() override { destroy_all(number_); }

    Kind number_;
};

// Saves like the other bones icons but spawns no number.
class BonesIcon final : public Object {
    void on_create() override { writevars(); }
};

} // namespace

// The loop hands on the address of each entry, which `Number` keeps as a reference, so it must run
// over the table itself and not over copies.
void add_counters(Kinds& kinds) {
    for (const Readout& readout : readouts)
        kinds.add<Number>(readout.kind, {.depth = depth_in(readout.place)}, &readout);

    constexpr Depth in_menu = depth_in(Place::menu);
    kinds.add<MenuIcon>(Kind::mainmenu_coinshow, {.sprite = Sprite::mainmenu_coinshow, .depth = in_menu},
                        Kind::draw_showingcoin);
    kinds.add<MenuIcon>(Kind::mainmenu_zombieshow, {.sprite = Sprite::mainmenu_zombieshow, .depth = in_menu},
                        Kind::draw_showingbucks);

    constexpr Depth in_room = depth_in(Place::room);
    kinds.add<BonesIcon>(Kind::zombiebuckshowing, {.sprite = Sprite::zombiebuckshowing, .depth = in_room});
    kinds.add(Kind::zombiecoinshowing, {.sprite = Sprite::zombiecoinshowing, .depth = in_room});
    kinds.add(Kind::zombiecoinshowing2, {.sprite = Sprite::zombiecoinshowing2, .depth = in_room});

    constexpr Depth in_pause = depth_in(Place::pause);
    kinds.add<PauseIcon>(Kind::coinsshow_pause, {.sprite = Sprite::coinsshow_pause, .depth = in_pause},
                         Kind::drawcoins_pause);
    kinds.add<PauseIcon>(Kind::zombiebuck_pause, {.sprite = Sprite::zombiebuck_pause, .depth = in_pause},
                         Kind::zombiebuckshow_pause);
}

} // namespace murk
