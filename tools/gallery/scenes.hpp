#pragma once

#include "harness/play.hpp"

namespace murk {

class Gallery {
public:
    virtual ~Gallery() = default;

    /// Writes a frame as `<name>.png`, drawn by the real renderer.
    virtual void take(const std::string& name, const DrawList& picture) = 0;
    void shoot(const std::string& name, Play& play) { take(name, play.world().picture()); }
};

/// A plain ground on which to lay pictures out.
[[nodiscard]] DrawList blank_sheet(Vec size);

void stage_every_room(Gallery& gallery);
/// Every sprite, with its origin, its mask and a few of its frames.
void stage_contact_sheets(Gallery& gallery);

// Each plays up to a few moments that are worth a look.
void stage_shell_scenes(Gallery& gallery);
void stage_player_scenes(Gallery& gallery);
void stage_drop_scenes(Gallery& gallery);
void stage_arena_scenes(Gallery& gallery);
void stage_zombie_scenes(Gallery& gallery);
void stage_boss_scenes(Gallery& gallery);
void stage_run_end_scenes(Gallery& gallery);
void stage_money_scenes(Gallery& gallery);
void stage_shop_scenes(Gallery& gallery);
void stage_achievement_scenes(Gallery& gallery);
void stage_tutorial_scenes(Gallery& gallery);

} // namespace murk
