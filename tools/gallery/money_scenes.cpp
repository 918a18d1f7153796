/*
 * Stages the places where money changes hands: the slot machine, the trades, the rewards for free
 * gold, and the counters in the arena and the pause menu. A save with chosen sums decides whether
 * a deal goes through or is refused. Several pictures come from one Play, so a question opened for
 * one picture is answered by the click that leads to the next.
 */
#include "gallery/scenes.hpp"

namespace murk {
namespace {

constexpr Saved well_off{.zombiebucks = 1240, .zombiecoins = 175};

void stage_slot_machine(Gallery& gallery) {
    Play play{well_off, Room::slotsroom_PC};
    gallery.shoot("money-slots-pull", play.run(20).click(Kind::slot_lever).run(22));
    gallery.shoot("money-slots-spin", play.run(70));
    // The spin has no fixed length here; the wait ends once the payout's object exists, and the
    // picture follows 25 frames later.
    play.run_until([&] { return play.exists(Kind::draw_addbones); });
    gallery.shoot("money-slots-payout", play.run(25));

    // One coin below 25 shows the machine to a player who cannot afford it.
    Play broke{{.zombiecoins = 24}, Room::slotsroom, {.device = Device::android}};
    gallery.shoot("money-slots-too-poor", broke.run(30));
}

void stage_trades(Gallery& gallery) {
    Play windows{well_off, Room::slotsroom_PC};
    gallery.shoot("money-bones-question", windows.run(30).click(Kind::clicktotrade_bones).run(15));
    gallery.shoot("money-bones-traded", windows.click(Kind::bones100_yes).run(44));

    // The same Play goes through a trade and then clicks the same button again, so the 60 coins
    // are enough the first time and too few the second.
    Play ios{{.zombiecoins = 60}, Room::buyroom, {.device = Device::ios}};
    gallery.shoot("money-coins-question", ios.run(30).click(Kind::tradingcoins).run(15));
    gallery.shoot("money-coins-traded", ios.click(Kind::coins50_yes).run(40));
    gallery.shoot("money-coins-too-few", ios.run(60).click(Kind::tradingcoins).run(15));
}

void stage_free_gold(Gallery& gallery) {
    Play play{well_off, Room::earngoldroom, {.device = Device::android}};
    gallery.shoot("money-link-reward", play.click(Kind::obj_faceme).run(52));
    gallery.shoot("money-video-reward", play.run(40).click(Kind::obj_ads).run(88));
}

void stage_counters(Gallery& gallery) {
    // The shared save is constant, so the changes are made to a copy.
    Saved seasoned = well_off;
    seasoned.zombiebucks = 888;
    seasoned.firstpause = 1;
    Play play{seasoned, Room::PlayroomPC};
    // The coin starts at the top edge, and the picture is taken 8 frames later, while the award is
    // still fresh.
    play.run(30).spawn(Kind::obj_coin1, {450, 0});
    gallery.shoot("money-arena-award", play.run(8));
    gallery.shoot("money-pause-counters", play.click(Kind::pause).run(30));
}

} // namespace

void stage_money_scenes(Gallery& gallery) {
    stage_slot_machine(gallery);
    stage_trades(gallery);
    stage_free_gold(gallery);
    stage_counters(gallery);
}

} // namespace murk
