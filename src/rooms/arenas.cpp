#include "rooms/rooms.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

using Placements = std::vector<Placement>;

// The plan that all arenas share. Their pictures (assets/art/rooms/site.svg) are drawn to it.
constexpr Rect field = arena_field;
constexpr double doorway_y = 371;
constexpr double doorway_width = 142;
constexpr Vec player_start{853, 480};
/// Zombies gather in the 300 px square right of and below this point, which is as wide as the gate.
constexpr Vec above_gate{703, -420};

// What rooms scale into markers and zones is 100 px across.
constexpr double marker_size = 100;
constexpr double wall_tile_size = 200;

constexpr Vec mirrored(Vec place) {
    return {arena_size.x - place.x, place.y};
}

constexpr Placement marker(Kind kind, Vec centre, Vec size) {
    return {kind, centre, {size.x / marker_size, size.y / marker_size}};
}

constexpr Placement zone(Kind kind, Vec centre, double radius) {
    return marker(kind, centre, {2 * radius, 2 * radius});
}

/// Square tiles rather than long slabs, because a can is pushed straight away from a wall's centre.
void lay_wall(RoomLayout& room, Kind kind, Vec first, Vec last) {
    const double steps = std::ceil(length(last - first) / wall_tile_size);
    for (int step = 0; step <= steps; ++step)
        room.add({{kind, first + (last - first) * (step / steps)}});
}

void enclose(RoomLayout& room) {
    constexpr double half = wall_tile_size / 2;
    constexpr double left = field.left - half;

    // The gate is a wall like any other: zombies heed none.
    for (const double y : {field.top - half, field.bottom + half})
        lay_wall(room, Kind::wall_topbottom, {left, y}, mirrored({left, y}));

    constexpr double above_doorway = doorway_y - doorway_width / 2 - half;
    constexpr double below_doorway = doorway_y + doorway_width / 2 + half;
    for (const double x : {left, arena_size.x - left}) {
        lay_wall(room, Kind::object18, {x, field.top + half}, {x, above_doorway});
        lay_wall(room, Kind::object18, {x, below_doorway}, {x, field.bottom - half});
    }

    // The player walks some way out of sight before it wraps.
    for (const double y : {above_doorway, below_doorway}) {
        const Vec passage{left - wall_tile_size, y};
        room.add({{Kind::wall_topbottom, passage}, {Kind::wall_topbottom, mirrored(passage)}});
    }
}

Placements controls(Device device) {
    if (device == Device::windows) return {{Kind::obj_crosshair, player_start}};
    return {{Kind::analogcontrol}, {Kind::analogcontrol2}, {Kind::object2}};
}

/// A walled place with the player in it.
RoomLayout arena(Sprite floor, Kind overlay, Device device) {
    RoomLayout room{arena_size, floor};
    enclose(room);
    room.add({{overlay}, {Kind::zombiemoveto, {853, 300}}});
    room.add(controls(device));
    return room.add({
        {Kind::objplay_weapon, player_start},
        {Kind::hitbox_objplayer, player_start},
        {Kind::obj_bonecollection, player_start},
        {Kind::skin_overlay, player_start},
        {Kind::isdyinghealth},
        {Kind::shakemeup},
        {Kind::soiundplay},
        {Kind::totalscoreshow, {440, 858}},
        {Kind::whatgunis, {1170, 883}},
        {Kind::zombiebuckshowing, {196, 4}},
        {Kind::drawzombiebucks},
        {Kind::zombiecoinshowing, {390, 4}},
        {Kind::drawcoins},
    });
}

/// What turns an arena into a run that can be paused and lost.
Placements run() {
    return {
        {Kind::drawlevls, {853, 846}},
        {Kind::pause, {70, 70}},
        {Kind::collectglobals},
        {Kind::checkifdead},
        // The one saves in every step and the other loads: in this order, no unsaved change is undone.
        {Kind::CheckingAch},
        {Kind::soundcheck},
    };
}

/// Walkers die, and the player is hurt, as their middle comes over the lip of a pit's picture. That
/// leaves a drop in the very middle within reach from the rim.
constexpr double pit_radius = 42;

RoomLayout yard(Device device) {
    constexpr Vec edge{-20, doorway_y};
    constexpr Vec edge_size{50, doorway_width};
    constexpr Vec stop{-120, doorway_y};
    constexpr Vec stop_size{150, doorway_width};
    return arena(Sprite::yard_floor, Kind::wallzz, device)
        .add(run())
        .add({
            {Kind::levelgenerator1, above_gate},
            {Kind::shakemace},
            {Kind::obj_boss1_health, {1295, 25}},
            marker(Kind::obj_gohamham, {854, 260}, {100, 100}),
            marker(Kind::mace_edge_l, edge, edge_size),
            marker(Kind::mace_edge_r, mirrored(edge), edge_size),
            marker(Kind::wall_boss, stop, stop_size),
            marker(Kind::wall_boss, mirrored(stop), stop_size),
        });
}

RoomLayout works(Device device) {
    RoomLayout room = arena(Sprite::works_floor, Kind::wallz2, device).add(run());
    // Boss 2 walks round the wider zone, which also gives the common walkers their dying cry.
    for (const Vec sump : {Vec{1250, 250}, Vec{520, 600}})
        room.add({{Kind::acid_sump, sump},
                  zone(Kind::obj_killzombie, sump, pit_radius + 6),
                  zone(Kind::killthemzombs, sump, pit_radius)});
    return room.add({
        {Kind::levelgenerator3, above_gate},
        {Kind::mousemaker3, {-400, doorway_y - 50}},
        {Kind::zombiemoveto2, {60, doorway_y}},
        {Kind::shakemace},
        {Kind::obj_boss2_health, {785, 25}},
        marker(Kind::boss2_mark_cornered, {400, 190}, {40, 40}),
        marker(Kind::boss2_mark_middle, {853, 420}, {40, 40}),
    });
}

RoomLayout graveyard(Device device) {
    RoomLayout room = arena(Sprite::graveyard_floor, Kind::wallzz_PAC, device).add(run());
    for (const Vec pit : {Vec{480, 560}, mirrored({480, 560})})
        room.add({{Kind::fire_pit, pit}, zone(Kind::killthemzombs, pit, pit_radius)});
    return room.add({{Kind::levelgenerator2, above_gate}, {Kind::object3, {-60, 250}}});
}

/// It has no pause button, which would use up the first pause's hint and gift.
RoomLayout shooting_range(Device device) {
    RoomLayout room = arena(Sprite::range_floor, Kind::wallzpc, device);
    if (device == Device::windows) room.add({{Kind::buttonreset}, {Kind::exitgame}});
    // The flash ends the title's rain.
    return room.add({{Kind::flashmenys}, {Kind::soundcheck}, {Kind::tutorial_text_maker, {853, -110}}});
}

} // namespace

void furnish_arenas(Content& content) {
    // iOS and Android share their rooms.
    for (const Device device : {Device::windows, Device::ios}) {
        content[play_room(Mode::no_escape, device)] = yard(device);
        content[play_room(Mode::cornered, device)] = works(device);
        content[play_room(Mode::pacifism, device)] = graveyard(device);
        content[tutorial_room(device)] = shooting_range(device);
    }
}

} // namespace murk
