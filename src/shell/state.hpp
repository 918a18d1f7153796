#pragma once

#include "platform/ports/draw_list.hpp"
#include "shell/dialog_lock.hpp"

#include <array>

namespace murk {

/// Flags that are numbered from 1, as their keys are.
template <std::size_t count>
struct Numbered {
    std::array<double, count> values{};

    double& operator[](int number) { return values.at(index_of(number - 1)); }
    double operator[](int number) const { return values.at(index_of(number - 1)); }
    friend bool operator==(const Numbered&, const Numbered&) = default;
};

/// What survives from one start to the next, in the order of the file. A flag is 0 or 1, but a file
/// that was edited by hand can put any finite number anywhere.
struct Saved {
    double achxp = 0;
    double playerskin = 0;
    double finishtutorial = 0;
    double firstgame = 0; ///< 1 after the first death, 2 after its notes.
    double firstgun = 0;
    double firstpause = 0;
    double highscorez = 0; ///< No Escape
    double corneredyes = 0;
    double highscorez2 = 0; ///< Pacifism
    double highscorez3 = 0; ///< Cornered
    double soundcontrolz = 1;
    double musiccontrolz = 1;
    double zombiebucks = 0; ///< Bones
    double zombiecoins = 0; ///< Gold
    double statdamage = 1;
    double statspeed = 1;
    double stathealth = 1; ///< The factor on damage taken.
    double statmagnet = 1;
    double deadzombie = 0;
    double deaditem = 0;
    double unlockcornered = 0; ///< Only stored: `corneredyes` decides.
    Numbered<21> ach{};
    double gethourface = 0;
    double gethourtwit = 0;
    double gethourinst = 0;
    double getgoldface = 0;
    double getgoldtwit = 0;
    double getgoldinst = 0;
    double getgoldquob = 0;
    Numbered<9> u_skin{};

    friend bool operator==(const Saved&, const Saved&) = default;
};

/// Each gun but `none` has its row in player/guns/arsenal.cpp, and a gun without one does not compile.
enum class Gun : std::uint8_t { none, pistol, rifle, flamethrower, shotgun, ray, count };

enum class Shake : std::uint8_t { none, hurt, heavy, tremor };

/// What all objects share. Whoever changes a saved value calls `writevars` in the same event.
struct State : Saved {
    int level = 0; ///< One more than the wave that is being fought.
    double levelscore = 0;
    double drawnscore = 0;
    double score = 0; ///< Of the run that has just ended.
    double health = 100;

    Gun gun = Gun::none;
    int ak47ammo = 0;
    int shotammo = 0;
    int flameammo = 0;
    int spaceammo = 0;
    bool roids = false;
    bool superspeed = false;
    bool nuke = false;

    int zombieskilled = 0;
    int shotsfired = 0;
    int powerups = 0;

    double Player_x = 0;
    double Player_y = 0;
    bool anamove = false;  ///< Fire is held.
    bool anamove2 = false; ///< Walk is held.
    Shake shakenow = Shake::none;

    bool thereisboss = false;
    bool boss1ishere = false;
    double boss1health = 0;
    double boss2health = 0;
    double boss2angle = 0;

    DialogLock questionask;
    bool canbuyitem = false;
    int wentdoor = 0;
    std::string playername;
    Screenshot PauseScreenShot;
    Screenshot DeadScreenShot;
};

} // namespace murk
