#include "player/figure/survivor.hpp"

#include "player/kind_table.hpp"

namespace murk {
namespace {

/// Either kind of player takes these, besides its own and the guns' drops.
constexpr Pickup common_pickups[]{
    {Kind::objmoneydrop},
    {Kind::objammodrop},
};

/// The gun whose drop, or whose lesson in the shooting range, that is.
const GunRow* gun_dropped_as(Kind kind) {
    for (const GunRow& row : every_gun())
        if (const std::optional<GunDrop>& drop = row.drop;
            drop && (drop->kind == kind || drop->lesson == kind))
            return &row;
    return nullptr;
}

constexpr double hazard_zone_damage = 3;

/// From the player's middle to a wall. It is more than the mask, so that the figure stays in sight and
/// a shot along a wall does not start inside it.
constexpr Vec wall_clearance{30, 30};

/// How much of a step along one axis brings `at` no further than the near side of `low`..`high`.
double stop_short(double step, double at, double low, double high) {
    if (!above(at, low)) return std::min(step, low - at);
    if (!below(at, high)) return std::max(step, high - at);
    return step;
}

bool is_between(double value, double low, double high) {
    return above(value, low) && below(value, high);
}

} // namespace

Traits Survivor::traits(std::span<const Pickup> pickups) {
    auto touches =
        kinds_in(pickups, &Pickup::drop, kinds_in(common_pickups, &Pickup::drop, {Kind::killthemzombs}));
    for (const GunRow& row : every_gun())
        if (const std::optional<GunDrop>& drop = row.drop)
            touches.insert(touches.end(), {drop->kind, drop->lesson});
    return {.sprite = Sprite::spr_g_pistol, .depth = Depth::player, .touches = std::move(touches)};
}

void Survivor::walk_by(const WalkKeys& keys, double pace) {
    const auto held = [this](Key key) { return input().key(key).held ? 1.0 : 0.0; };
    walk(Vec{held(keys.right) - held(keys.left), held(keys.down) - held(keys.up)} * boosted(pace));
}

void Survivor::stride(double heading, double pace) {
    move(heading, state().anamove2 ? boosted(pace) : 0);
    if (const Vec allowed = allowed_part_of(velocity()); allowed != velocity()) set_velocity(allowed);
}

void Survivor::publish_position() const {
    state().Player_x = position.x;
    state().Player_y = position.y;
}

void Survivor::on_touch(Instance& other) {
    if (other.is(Kind::killthemzombs))
        state().health -= hazard_zone_damage;
    else if (const GunRow* gun = gun_dropped_as(other.kind()))
        take_gun(gun->gun, other);
    else if (const Pickup* common = row_for(other.kind(), common_pickups, &Pickup::drop))
        collect(*common, other);
    else
        collect(*row_for(other.kind(), pickups_, &Pickup::drop), other);
}

void Survivor::collect(const Pickup& pickup, Instance& drop) {
    if (pickup.rooms.empty() || std::ranges::count(pickup.rooms, room()) > 0)
        state().levelscore += pickup.score + random().whole(pickup.luck);
    drop.destroy();
}

/// Across first and then down, so that what a wall stops of one axis leaves the other to slide. The
/// whole way is measured, not only its end: no step is long enough to jump a wall.
Vec Survivor::allowed_part_of(Vec step) const {
    if (step == Vec{}) return step;

    const auto for_each_wall = [&](auto visit) {
        for (const Kind kind : {Kind::object18, Kind::wall_topbottom})
            each(kind, [&](const Instance& wall) {
                const Rect box = wall.bounds();
                visit(Rect::around(box.centre(), box.size() / 2 + wall_clearance));
            });
    };
    for_each_wall([&](const Rect& wall) {
        if (is_between(position.y, wall.top, wall.bottom))
            step.x = stop_short(step.x, position.x, wall.left, wall.right);
    });
    for_each_wall([&](const Rect& wall) {
        if (is_between(position.x + step.x, wall.left, wall.right))
            step.y = stop_short(step.y, position.y, wall.top, wall.bottom);
    });
    return step;
}

} // namespace murk
