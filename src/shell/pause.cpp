#include "shell/dialog.hpp"
#include "shell/frozen_picture.hpp"
#include "shell/kinds.hpp"
#include "shell/mode.hpp"
#include "shell/questions.hpp"

namespace murk {
namespace {

/// The shotgun comes first: it decides for the whole shop whether anything is for sale.
constexpr Placement panel_contents[]{
    {Kind::buyshotgun, {228, 288}},        {Kind::buyassault, {496, 288}},
    {Kind::buyflame, {228, 491}},          {Kind::buyspace, {496, 491}},
    {Kind::buyammo, {203, 734}},           {Kind::buyspeed, {440, 734}},
    {Kind::buyroids, {659, 742}},          {Kind::drawlevls, {234, 883}},
    {Kind::whatgunis, {475, 909}},         {Kind::totalscoreshow2, {634, 880}},
    {Kind::pause_closepause, {1246, 494}}, {Kind::pause_restartlevel, {1246, 274}},
    {Kind::pause_mainmenu, {1246, 724}},   {Kind::flashmenys, {0, 0}},
};

/// Whichever of its handlers pauses first also freezes it, so that a frame starts one pause at most.
class PauseButton final : public Object {
    void on_create() override {
        if (state().firstpause == 0) spawn(Kind::tut_pausearrow, position + Vec{110, 110});
    }

    void on_input() override {
        if (!mouse_clicks(*this, Mouse::press)) return;
        retire_hint();
        spawn(Kind::pauseshow, {});
        if (device() == Device::ios) ports().ads.remove_banner();
    }

    void on_step() override {
        if (any_touch_within(*this, &Switch::held)) spawn(Kind::pauseshow, {});
    }

    void on_end_step() override {
        if (!input().pad(PadButton::start).pressed) return;
        retire_hint();
        spawn(Kind::pauseshow);
    }

    void retire_hint() {
        if (state().firstpause != 0) return;
        state().firstpause = 1;
        destroy_all(Kind::tut_pausearrow);
        writevars();
    }
};

/// The room is frozen for as long as this exists.
class Pause final : public Object {
public:
    /// The guns' looping reports that it stops.
    explicit Pause(std::vector<Sound> gun_loops) : gun_loops_{std::move(gun_loops)} {}

private:
    void on_create() override {
        destroy_all(Kind::objAddBanner);
        spawn(Kind::stopadd_obj, {});
        audio().stop(Sound::zombsiren);
        for (const Sound loop : gun_loops_)
            audio().stop(loop);

        world().freeze_all_but(*this);
        spawn(Kind::crosshair_menu);
        spawn(Kind::pause_showscreenback, {});
        spawn(Kind::pauseoverlay, {});
        spawn(Kind::buttonreset, {});
        spawn(Kind::coinsshow_pause, {1660, 38});
        spawn(Kind::zombiebuck_pause, {1670, 95});
    }

    void on_destroy() override {
        // Before the thaw, so that the room's own displays of the same kinds are spared.
        for (const Placement& content : panel_contents)
            destroy_all(content.kind);
        destroy_all({Kind::obj_nobuy, Kind::nobuypass, Kind::whatgunhasammo, Kind::pause_showscreenback,
                     Kind::pauseoverlay, Kind::coinsshow_pause, Kind::drawcoins_pause, Kind::zombiebuck_pause,
                     Kind::crosshair_menu});

        world().thaw_all();
        destroy_all({Kind::buttonreset, Kind::stopadd_obj});
        spawn(Kind::objAddBanner, {});
    }

    std::vector<Sound> gun_loops_;
};

class PausePanel final : public Object {
    enum Alarm { end_flash };

    void on_create() override {
        for (const Placement& content : panel_contents)
            world().spawn(content);
        arm(end_flash, 2);
    }

    void on_alarm(int /*end_flash*/) override { destroy_all(Kind::flashmenys); }

    void on_draw(Canvas& canvas) override {
        constexpr double left_width = 812;
        constexpr double right_width = 8;
        canvas.sprite({Sprite::pause_panel_left, {0, 0}});
        canvas.sprite({.sprite = Sprite::pause_panel_right,
                       .at = {left_width, 0},
                       .scale = {(arena_size.x - left_width) / right_width, 1}});
        canvas.sprite({Sprite::pause_heading, {1246, 110}});
        canvas.sprite({Sprite::pause_caption, {180, 906}, mode_of(room()) == Mode::pacifism ? 1 : 0});
    }
};

/// The pause ends a frame later, and nothing may open meanwhile that would outlive it. As after a
/// purchase that resumes, the lock stays held in the run until the next pause frees it.
void resume(Button& button) {
    button.state().questionask.take();
    button.spawn(Kind::flashmenys, {});
    button.play(Sound::menuegunshotsnd);
    button.in_next_frame([](Button& later) { later.destroy_all(Kind::pauseshow); });
}

} // namespace

void add_pause(Kinds& kinds, std::span<const Sound> gun_loops) {
    kinds.add<PauseButton>(Kind::pause, {.sprite = Sprite::pause, .depth = Depth::hud});
    kinds.add<Pause>(Kind::pauseshow, {}, std::vector(gun_loops.begin(), gun_loops.end()));
    kinds.add<FrozenPicture>(Kind::pause_showscreenback, {.depth = Depth::screenshot},
                             &State::PauseScreenShot);
    kinds.add<PausePanel>(Kind::pauseoverlay, {.depth = Depth::panel});
    kinds.add<Button>(Kind::pause_closepause, button_traits(Sprite::pause_closepause), ButtonRule{}, resume);
    kinds.add<Button>(Kind::pause_restartlevel, button_traits(Sprite::pause_restartlevel), ButtonRule{},
                      ask_to_restart);
    kinds.add<Button>(Kind::pause_mainmenu, button_traits(Sprite::pause_mainmenu), ButtonRule{},
                      ask_to_leave);
}

} // namespace murk
