#include "enemies/boss1/form.hpp"

#include "player/kind_table.hpp"

namespace murk::boss1 {
namespace {

constexpr int first_fight = 6;
constexpr int last_level_without_rebate = 19;

struct Hit {
    Kind weapon;
    double damage;
    double first_fight_extra = 0;   ///< Only while it walks,
    bool extra_in_any_form = false; ///< unless this is set.
    double late_rebate = 0;         ///< Only while it walks.
    int score = 0;
    int stains = 0;
    bool is_used_up = false;
    std::optional<int> stun;
};

// clang-format off
constexpr Hit hits[]{
    // weapon                 damage  extra  any    rebate score stains used up stun
    {Kind::obj_bullet_pistol, 0.5,    1.1,   false, 0.15,  10,   2,     true,   0},
    {Kind::obj_bullet_shot,   0.5,    1.1,   false, 0.15,  10,   2,     true,   10},
    {Kind::obj_bullet_assult, 0.3,    0.3,   false, 0.1,   10,   2,     true,   0},
    {Kind::obj_bullet_ray,    0.1,    0.05,  false, 0.02,  10,   2,     false,  1},
    {Kind::pist_flare,        1,      0,     false, 0,     0,    1,     true,   10},
    {Kind::flameobj,          0.008,  0.003, true,  0.002, 1,    0,     false,  0},
    {Kind::canhitbox,         1.5,    0.6,   true,  0,     0,    0,     false,  std::nullopt},
};
// clang-format on

double damage_of(const Hit& hit, int level, bool walking) {
    if (level == first_fight && (walking || hit.extra_in_any_form)) return hit.damage + hit.first_fight_extra;
    if (level > last_level_without_rebate && walking) return hit.damage - hit.late_rebate;
    return hit.damage;
}

} // namespace

Traits Form::traits(Sprite picture, std::vector<Kind> also) {
    return {
        .sprite = picture, .depth = Depth::boss, .touches = kinds_in(hits, &Hit::weapon, std::move(also))};
}

void Form::on_touch(Instance& other) {
    const Hit* hit = row_for(other.kind(), hits, &Hit::weapon);
    if (hit == nullptr) return;

    state().boss1health -= damage_of(*hit, state().level, is(Kind::obj_Boss));
    state().levelscore += hit->score;
    for (int stain = 0; stain < hit->stains; ++stain)
        spawn(Kind::object34);
    if (hit->is_used_up) other.destroy();
    if (hit->stun) on_stun(*hit->stun);
}

} // namespace murk::boss1
