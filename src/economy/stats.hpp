#pragma once

#include "shell/dialog.hpp"

namespace murk {

/// A permanent upgrade, which starts at 1, and its row on the stats page.
struct Stat {
    static constexpr int steps = 4;
    static constexpr int price = 50;

    double Saved::*value;
    double step;
    Sound fanfare;

    Kind button;
    Sprite button_picture;
    Question question;

    Kind slider;
    Sprite emblem;
    Kind bar;
    Kind flash;
    Kind plus;

    /// A whole number from 0 to `steps`, unless the file was edited.
    [[nodiscard]] double steps_taken(const Saved& saved) const { return (saved.*value - 1) / step; }
    [[nodiscard]] bool can_improve(const Saved& saved) const { return below(steps_taken(saved), steps); }
};

// clang-format off
inline constexpr Stat stats[]{
    {&Saved::statdamage, 0.25, Sound::snd_damage25, Kind::buydamage25, Sprite::buydamage25,
     {Kind::ques_damage25, Sprite::ques_damage25, Kind::damge25_yes, Kind::damage25_no},
     Kind::obj_dmg_slider, Sprite::obj_dmg_slider, Kind::obj_dmg_bar, Kind::obj_dmg_upgrade, Kind::plusbutton1},
    {&Saved::statspeed, 0.25, Sound::snd_speed25, Kind::buyspeed25, Sprite::buyspeed25,
     {Kind::ques_speed25, Sprite::ques_speed25, Kind::speed25_yes, Kind::speed25_no},
     Kind::obj_spd_slider, Sprite::obj_spd_slider, Kind::obj_spd_bar, Kind::obj_spd_upgrade, Kind::plusbutton2},
    {&Saved::stathealth, -0.12, Sound::snd_health25, Kind::buyhealth25, Sprite::buyhealth25,
     {Kind::ques_health25, Sprite::ques_health25, Kind::health25_yes, Kind::health25_no},
     Kind::obj_heart_slider, Sprite::obj_heart_slider, Kind::obj_heart_bar, Kind::obj_heart_upgrade, Kind::plusbutton3},
    {&Saved::statmagnet, 1, Sound::snd_magnet25, Kind::buymagnet25, Sprite::buymagnet25,
     {Kind::ques_magnet25, Sprite::ques_magnet25, Kind::magnet25_yes, Kind::magnet25_no},
     Kind::obj_bone_slider, Sprite::obj_bone_slider, Kind::obj_bone_bar, Kind::obj_bone_upgrade, Kind::plusbutton4},
};
// clang-format on

/// Flashes the stat's bars and shakes its sliders.
void celebrate_upgrade(Object& from, const Stat& stat);

} // namespace murk
