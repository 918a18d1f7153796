// The chosen skin as it is seen from the front: on the main menu and on the death screen.

#include "economy/kinds.hpp"
#include "shell/look.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

struct Sitter {
    Kind figure;
    double scale;
    std::array<Sprite, 9> pictures; ///< Of skins 1 to 9.
};

constexpr Sitter menu_hero{Kind::object106,
                           0.7,
                           {Sprite::s1_guy, Sprite::s2_guy, Sprite::s3_guy, Sprite::s4_guy, Sprite::s5_guy,
                            Sprite::s6_guy, Sprite::s7_guy, Sprite::s8_guy, Sprite::s9_guy}};
constexpr Sitter beaten_hero{Kind::finishdude_dead,
                             1,
                             {Sprite::s1_hurt, Sprite::s2_hurt, Sprite::s3_hurt, Sprite::s4_hurt,
                              Sprite::s5_hurt, Sprite::s6_hurt, Sprite::s7_hurt, Sprite::s8_hurt,
                              Sprite::s9_hurt}};

/// Stands in for the survivor's figure while a skin is worn.
class Portrait final : public Object {
public:
    explicit Portrait(const Sitter* sitter) : sitter_{*sitter} {}

private:
    void on_create() override {
        const Look look = look_of(state());
        if (look == Look::survivor) return;
        sprite = sitter_.pictures[index_of(look) - 1];
        scale = sitter_.scale;
        the(sitter_.figure).alpha = 0;
    }

    void on_end_step() override { position = the(sitter_.figure).position; }

    const Sitter& sitter_;
};

} // namespace

void add_portraits(Kinds& kinds) {
    kinds.add<Portrait>(Kind::guy_menuoverlay, {.depth = Depth::figure}, &menu_hero);
    kinds.add<Portrait>(Kind::guy_deadoverlay, {.depth = Depth::figure}, &beaten_hero);
}

} // namespace murk
