// What wounds and kills leave behind: blood, small fires and the points.

#include "player/effects/scattered.hpp"
#include "player/effects/tumbling.hpp"
#include "player/kinds.hpp"

namespace murk {
namespace {

constexpr EffectStyle droplet{.animation_speed = 0, .fade = 0.05};
// The stain and the puddle hold one picture and start to fade only after a long wait, unlike the
// droplet, which has no such delay.
constexpr EffectStyle stain{.animation_speed = 0, .fade = 0.02, .fade_after = 900};
constexpr EffectStyle puddle{.animation_speed = 0, .fade = 0.01, .fade_after = 800};
constexpr EffectStyle splat{.scale = 0.75, .ends_with_animation = true};
constexpr EffectStyle fire{.alpha = 0.6, .animation_speed = 0.25, .fade = 0.003, .faintest = 0};

// The points share everything but their speed: the 5000 of a boss rises at 5, the others at 2.
constexpr EffectStyle points_rising_at(double speed) {
    return {.scale = 0.75, .heading = Heading::up, .speed = speed, .fade = 0.04, .faintest = 0.02};
}
constexpr EffectStyle points = points_rising_at(2);
constexpr EffectStyle boss_points = points_rising_at(5);

// Runs after the style has been applied, so the alpha drawn here, at most 0.5, replaces the
// style's. It also chooses the sprite, which is why object34 is registered without one.
void scatter_stain(Figure& figure, Random& random) {
    figure.sprite = random.pick({Sprite::blood1, Sprite::blood2});
    figure.scale = {random.real(2), random.real(2)};
    figure.angle = random.real(360);
    figure.alpha = random.real(0.5);
}

// The frame is drawn once and then kept, because the puddle's style does not animate.
void scatter_puddle(Figure& figure, Random& random) {
    figure.frame = random.real(4);
    figure.angle = random.real(360);
}

// The width may be anything from 0 to 1, but the height stays between 0.5 and 1, so a flame can be
// thin but not flat. The angle is left alone: passing this function replaces any_angle, and the
// flames stay upright.
void scatter_fire(Figure& figure, Random& random) {
    figure.scale = {random.real(1), 1 - random.real(0.5)};
}

// A drop of blood that flies off in a random direction at a whole speed from 0 to 5. Nothing here
// clears land_, so it spins until it is gone.
class Droplet final : public Tumbling {
public:
    Droplet() : Tumbling{&droplet} {}

private:
    void on_create() override {
        // This comes first because it applies the style, which would otherwise overwrite the draws
        // below.
        Tumbling::on_create();
        scale = {random().real(1), random().real(1)};
        angle = random().real(360);
        direction = random().whole(360);
        speed = random().whole(5);
    }
};

} // namespace

// Registers the kinds with their styles. A Scattered kind given no function of its own, as
// obj_splat, still gets a random angle. Both fires share one style and one scatter and differ only
// in their sprite.
void add_kill_effects(Kinds& kinds) {
    kinds.add<Droplet>(Kind::blooddrip, {.sprite = Sprite::blooddrip, .depth = Depth::aura});
    kinds.add<Scattered>(Kind::object34, {.depth = Depth::stain}, &stain, &scatter_stain);
    kinds.add<Scattered>(Kind::bloodpubobj, {.sprite = Sprite::bloodpud_2, .depth = Depth::stain}, &puddle,
                         &scatter_puddle);
    kinds.add<Scattered>(Kind::obj_splat, {.sprite = Sprite::obj_splat, .depth = Depth::shadow}, &splat);
    kinds.add<Scattered>(Kind::firescreate, {.sprite = Sprite::firespr, .depth = Depth::debris}, &fire,
                         &scatter_fire);
    kinds.add<Scattered>(Kind::firecreate_green, {.sprite = Sprite::spr_greenfire, .depth = Depth::debris},
                         &fire, &scatter_fire);

    kinds.add<Effect>(Kind::obj_50pts, {.sprite = Sprite::obj_50pts, .depth = Depth::popup}, &points);
    kinds.add<Effect>(Kind::obj_100pts, {.sprite = Sprite::obj_100pts, .depth = Depth::popup}, &points);
    kinds.add<Effect>(Kind::obj_500pts, {.sprite = Sprite::obj_500pts, .depth = Depth::popup}, &points);
    kinds.add<Effect>(Kind::obj_5000pts, {.sprite = Sprite::obj_5000pts, .depth = Depth::popup},
                      &boss_points);
}

} // namespace murk
