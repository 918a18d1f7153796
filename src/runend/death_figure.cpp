#include "runend/kinds.hpp"
#include "runend/slides.hpp"

namespace murk {
namespace {

/// It also brings what the frozen room no longer has: the lock's releaser and a cursor.
class BeatenFigure final : public SlideIn {
public:
    BeatenFigure() : SlideIn{finish_figure_slide} {}

private:
    void on_create() override {
        spawn(Kind::buttonreset);
        spawn(Kind::guy_deadoverlay);
        readvars();
        if (state().firstgame == 0) state().firstgame = 1;
        writevars();
        SlideIn::on_create();
        if (on_windows()) spawn(Kind::crosshair_menu, {});
    }
};

} // namespace

void add_death_figure(Kinds& kinds) {
    kinds.add<BeatenFigure>(Kind::finishdude_dead,
                            {.sprite = Sprite::finishdude_dead, .depth = Depth::figure});
    kinds.add<SlideIn>(Kind::finishdude, {.sprite = Sprite::finishdude, .depth = Depth::figure},
                       finish_figure_slide);
}

} // namespace murk
