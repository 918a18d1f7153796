/*
 * Slides the tutorial's banners down into place, some with a sound, another picture or a set of
 * pickups. The classes build on one another: each `on_create` calls its base's first and then adds
 * its own part, so leaving out that call would lose the slide and whatever Sign sets up.
 */
#include "shell/slide.hpp"
#include "tutorial/kinds.hpp"
#include "tutorial/sign.hpp"

namespace murk {
namespace {

/// Drops in from above the room.
class Banner : public Sign {
protected:
    void on_create() override {
        Sign::on_create();
        // By the reckoning of `Slide::start_for`, 22 frames at a speed of 13 cover 21 * 13 = 273,
        // so the banner must be placed that far above where it is to rest.
        Slide{Heading::down, 13, 22}.start(*this);
    }
};

class WelcomeBanner final : public Banner {
    enum Alarm { greet };

    void on_create() override {
        Banner::on_create();
        // Shorter than the slide's 22 frames, so the greeting begins while the banner is still
        // moving.
        arm(greet, 10);
    }

    void on_alarm(int /*greet*/) override { play(Sound::tutorial0snd); }
};

class ControlsBanner final : public Banner {
    void on_create() override {
        Banner::on_create();
        // Elsewhere the sprite given with the kind stays, which shows the touch controls.
        if (on_windows()) sprite = Sprite::controls_for_windows;
    }
};

/// By now the earlier lessons' pictures are done with.
class LateBanner : public Banner {
protected:
    void on_create() override {
        Banner::on_create();
        ports().window.flush_textures();
    }
};

class ZombieBanner final : public LateBanner {
    void on_create() override {
        LateBanner::on_create();
        // The director spawns this banner just before it releases the horde, so these pickups
        // arrive along with the walkers.
        spawn(Kind::flame_tuttorial, {150, 375});
        spawn(Kind::space_tutorial, {1545, 375});
        spawn(Kind::aka_tutorial, {1377, 583});
        spawn(Kind::shot_tutorial, {322, 583});
    }

    // It hangs in front of the gate.
    void on_end_step() override { adjust_alpha(Kind::zombiewalker); }
};

} // namespace

void add_tutorial_banners(Kinds& kinds) {
    kinds.add<WelcomeBanner>(Kind::tut_tutorial, {Sprite::tut_tutorial, Depth::banner});
    kinds.add<ControlsBanner>(Kind::tut_control1, {Sprite::tut_control1, Depth::banner});
    kinds.add<Banner>(Kind::tut_control2, {Sprite::tut_control2, Depth::banner});
    kinds.add<Banner>(Kind::tut_doors, {Sprite::tut_doors, Depth::banner});
    kinds.add<Banner>(Kind::tut_pistol, {Sprite::tut_pistol, Depth::banner});
    kinds.add<Banner>(Kind::tut_assault, {Sprite::tut_assault, Depth::banner});
    kinds.add<Banner>(Kind::tut_flame, {Sprite::tut_flame, Depth::banner});
    // The first banner after the target lessons, and so the first to flush; the zombie banner
    // flushes once more.
    kinds.add<LateBanner>(Kind::tut_powerup, {Sprite::tut_powerup, Depth::banner});
    kinds.add<ZombieBanner>(Kind::tut_zomb, {Sprite::tut_zomb, Depth::banner});
}

} // namespace murk
