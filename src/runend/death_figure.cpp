#include "runend/kinds.hpp"
#include "runend/slides.hpp"

namespace murk {
namespace {

constexpr Sprite hurt_looks[]{Sprite::s1_hurt, Sprite::s2_hurt, Sprite::s3_hurt,
                              Sprite::s4_hurt, Sprite::s5_hurt, Sprite::s6_hurt,
                              Sprite::s7_hurt, Sprite::s8_hurt, Sprite::s9_hurt};

/// It also brings what the frozen room no longer has: the lock's releaser and a cursor.
class BeatenFigure final : public Object {
    void on_create() override {
        spawn(Kind::buttonreset);
        spawn(Kind::guy_deadoverlay);
        readvars();
        if (state().firstgame == 0) state().firstgame = 1;
        writevars();
        finish_figure_slide.start(*this);
        if (on_windows()) spawn(Kind::crosshair_menu, {});
    }
};

/// Stands in for the figure while a skin is worn.
class BeatenSkin final : public Object {
    void on_create() override {
        const int look = rounded(state().playerskin);
        if (look < 1 || look > std::ssize(hurt_looks)) return;
        sprite = hurt_looks[look - 1];
        the(Kind::finishdude_dead).alpha = 0;
    }

    void on_end_step() override { position = the(Kind::finishdude_dead).position; }
};

} // namespace

void add_death_figure(Kinds& kinds) {
    kinds.add<BeatenFigure>(Kind::finishdude_dead,
                            {.sprite = Sprite::finishdude_dead, .depth = Depth::figure});
    kinds.add<BeatenSkin>(Kind::guy_deadoverlay, {.depth = Depth::figure});
    kinds.add<SlideIn>(Kind::finishdude, {.sprite = Sprite::finishdude, .depth = Depth::figure},
                       finish_figure_slide);
}

} // namespace murk
