/*
 * Calls judge_achievements from three kinds of object. The two checkers log in to the games
 * service when created and then judge anew in each step, so a condition is noticed while it holds;
 * the purchase object judges once, as it is created, and destroys itself.
 */
#include "achievements/achievement.hpp"
#include "achievements/kinds.hpp"

namespace murk {
namespace {

class PlayChecker final : public Object {
    void on_create() override { ports().games_service.log_in(); }

    void on_step() override {
        judge_achievements(*this, Judge::checker);
        writevars();
    }
};

class StatsPageChecker final : public Object {
    void on_create() override { ports().games_service.log_in(); }

    void on_step() override {
        if (device() == Device::ios) readvars();
        judge_achievements(*this, Judge::stats_page);
    }
};

/// The mode pick knows nothing of achievements: it reports its sale by creating this.
class CorneredPurchase final : public Object {
    void on_create() override {
        judge_achievements(*this, Judge::cornered_purchase);
        destroy();
    }
};

} // namespace

void add_judges(Kinds& kinds) {
    kinds.add<PlayChecker>(Kind::CheckingAch, {});
    kinds.add<StatsPageChecker>(Kind::StatPageCheckAch, {});
    kinds.add<CorneredPurchase>(Kind::cornered_purchase_award, {});
}

} // namespace murk
