#include "support/test.hpp"

namespace murk {
namespace {

// A paused sound still counts as playing, so both have to be asked.
bool theme_is_heard(const Play& play) {
    return play.host.audio.is_playing(Sound::themesong) && !play.host.audio[Sound::themesong].paused;
}

TEST(Theme, StartsOnceAndFollowsItsSwitch) {
    Play play{{.finishtutorial = 1}, Room::mainroom};
    play.click(Vec{20, 20}).run().click(Kind::clickgearoptions).run();
    EXPECT_TRUE(theme_is_heard(play));

    EXPECT_FALSE(theme_is_heard(play.click(Kind::obj_musiccontl)));
    EXPECT_EQ(play.saved("musiccontrolz"), 0);
    EXPECT_TRUE(play.shows(Sprite::nonote));
    EXPECT_EQ(play.host.audio.master_gain(), 1);

    EXPECT_TRUE(theme_is_heard(play.click(Kind::obj_musiccontl)));
    // Still one: the switch pauses the theme and resumes it, and does not start it again.
    EXPECT_EQ(play.times_played(Sound::themesong), 1);
}

TEST(Theme, IsQuieterInThePhonesPlayRooms) {
    for (const auto& [room, gain] : {std::pair{Room::playroom, 0.5}, {Room::PlayroomPC, 0.8}}) {
        const Play play{{}, room, {.layout = RoomLayout{arena_size, no_sprite, {{Kind::soundcheck}}}}};
        EXPECT_EQ(play.host.audio[Sound::themesong].gain, gain) << room;
    }
}

TEST(SoundSwitch, TakesTheMusicWithIt) {
    Play play{{}, Room::optionsroom};
    play.click(Kind::obj_soundcontrl);
    EXPECT_EQ(play.host.audio.master_gain(), 0);
    EXPECT_TRUE(play.shows(Sprite::nosnd) && play.shows(Sprite::nonote));
    EXPECT_EQ(play.saved("musiccontrolz"), 1);

    play.click(Kind::obj_soundcontrl);
    EXPECT_EQ(play.host.audio.master_gain(), 1);
    EXPECT_EQ(play.saved("musiccontrolz"), 0);
}

TEST(SoundSwitch, SilencesTheLogoAtTheNextStart) {
    Play play{{.soundcontrolz = 0}, Room::Init};
    // The logo's sound is still started; it is the gain of 0 that makes it silent.
    play.run_until([&] { return play.times_played(Sound::snd_zombie1) > 0; });
    EXPECT_EQ(play.host.audio.master_gain(), 0);
}

TEST(SoundSwitch, OnePressOfAIsOneFlipHoweverLong) {
    // Even lengths matter: a switch that flipped in every frame would be back at 1 after 2 or 8 of
    // them.
    for (const int frames : {1, 2, 7, 8}) {
        Play play{{}, Room::optionsroom};
        play.steer_to(Kind::obj_soundcontrl).hold(PadButton::a).run(frames).release(PadButton::a).run(2);
        EXPECT_EQ(play.saved("soundcontrolz"), 0) << frames;
    }
}

TEST(SoundSwitch, UnderADialogAnswersAnyFingerButNotTheGamepad) {
    Play play{{}, Room::optionsroom};
    // The first click opens the dialog. The gamepad's click on the switch is then ignored, while
    // the touch below gets through.
    play.click(Kind::clickinidelete).run().pad_click(Kind::obj_soundcontrl).run();
    EXPECT_EQ(play.saved("soundcontrolz"), 1);
    EXPECT_EQ(play.hold_at(play.place_of(Kind::obj_soundcontrl), 3).run(2).saved("soundcontrolz"), 0);
}

TEST(Weather, RainKeepsItsDensityAndLightningKeepsComing) {
    Play play{{}, Room::mainroom};
    const auto is_flashing = [&] { return play.exists(Kind::lightning_obj); };
    // Each number is the most frames that the next flash may take. The shake has to begin and end
    // with the flash.
    for (const int latest : {500, 700, 700}) {
        play.run_until(is_flashing, latest);
        EXPECT_EQ(play.state().shakenow, Shake::heavy);
        play.run_until([&] { return !is_flashing(); });
        EXPECT_EQ(play.state().shakenow, Shake::none);
    }
    EXPECT_EQ(play.times_played(Sound::snd_light1) + play.times_played(Sound::snd_light2), 3);
    // The number of drops is exact even after three flashes, while splashes come and go around
    // 100.
    EXPECT_EQ(play.count(Kind::obj_rain), 300);
    EXPECT_NEAR(play.count(Kind::obj_splash), 100, 30);
}

TEST(Weather, RainIsHeardInTheMenusUntilAModeIsPicked) {
    Play play{{.finishtutorial = 1}, Room::mainroom};
    play.world().raise_health_exhausted();
    EXPECT_FALSE(play.host.audio.is_playing(Sound::snd_rain));
    EXPECT_TRUE(play.click(Vec{20, 20}).run(60).host.audio.is_playing(Sound::snd_rain));
    EXPECT_FALSE(play.click(Kind::object108).run().host.audio.is_playing(Sound::snd_rain));
}

TEST(Weather, RainDoesNotFollowIntoTheTutorial) {
    for (const Device device : all_devices) {
        // Unlike in the test above, the tutorial is not marked as finished, so the same click
        // leads into it.
        Play play{{}, Room::mainroom, {.device = device}};
        EXPECT_FALSE(play.click(Vec{20, 20}).run(2).host.audio.is_playing(Sound::snd_rain)) << device;
    }
}

} // namespace
} // namespace murk
