#include "enemies/boss1/form.hpp"

#include "player/kind_table.hpp"

namespace murk::boss1 {
namespace {

constexpr int first_fight = 6;
constexpr int last_level_without_rebate = 19;

/// How the fight changes a hit's damage: more in the first, a little less while it walks in late ones.
struct Toll {
    Kind shot;
    double first_fight_extra = 0;   ///< Only while it walks,
    bool extra_in_any_form = false; ///< unless this is set.
    double late_rebate = 0;         ///< Only while it walks.
};

// clang-format off
constexpr Toll tolls[]{
    // shot                   extra  any    rebate
    {Kind::obj_bullet_pistol, 1.1,   false, 0.15},
    {Kind::obj_bullet_shot,   1.1,   false, 0.15},
    {Kind::obj_bullet_assult, 0.3,   false, 0.1},
    {Kind::obj_bullet_ray,    0.05,  false, 0.02},
    {Kind::flameobj,          0.003, true,  0.002},
    {Kind::canhitbox,         0.6,   true,  0},
};
// clang-format on

double damage_of(const Hurt& hurt, int level, bool walking) {
    const double damage = hurt.damage.fixed;
    const Toll* toll = row_for(hurt.shot, tolls, &Toll::shot);
    if (toll == nullptr) return damage;
    if (level == first_fight && (walking || toll->extra_in_any_form)) return damage + toll->first_fight_extra;
    if (level > last_level_without_rebate && walking) return damage - toll->late_rebate;
    return damage;
}

/// Frames, or 0 for a hit that ends an earlier stun.
std::optional<int> stun_of(Flinch flinch) {
    switch (flinch) {
    case Flinch::stunned: return 10;
    case Flinch::jolted: return 1;
    case Flinch::freed: return 0;
    default: return std::nullopt;
    }
}

} // namespace

Traits Form::traits(Kind form, Sprite picture, std::vector<Kind> also) {
    std::vector<Kind> families{Kind::boss1_forms, Kind::victims};
    auto touches = shots_felt_by(form, families, std::move(also));
    return {.sprite = picture,
            .depth = Depth::boss,
            .touches = std::move(touches),
            .families = std::move(families)};
}

void Form::lose(const Hurt& hurt) {
    state().boss1health -= damage_of(hurt, state().level, is(Kind::obj_Boss));
}

void Form::on_hit(const Hurt& hurt) {
    if (const auto stun = stun_of(hurt.flinch)) on_stun(*stun);
}

} // namespace murk::boss1
