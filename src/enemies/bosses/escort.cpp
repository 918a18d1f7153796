#include "enemies/bands.hpp"
#include "enemies/kinds.hpp"
#include "enemies/scatter.hpp"

#include <span>

namespace murk {
namespace {

struct Strength {
    int opening;
    int refill_below = 0;
    int refill_up_to = 0;
};

struct EscortRules {
    Kind walker;
    double State::*boss_health;
    std::span<const Band<Strength>> strengths;
    std::array<int, 5> refills; ///< For each of the health bands.
};

struct HealthBand {
    double low;
    double high;
};

/// They overlap by a point of health, where both refills come.
constexpr std::array<HealthBand, 5> health_bands{{{80, 1000}, {60, 81}, {40, 61}, {20, 41}, {1, 21}}};

constexpr Band<Strength> boss1_strengths[]{{6, {5, 5, 8}},     {11, {10, 7, 11}},  {16, {15, 12, 16}},
                                           {21, {15, 17, 20}}, {26, {15, 20, 25}}, {31, {15}}};
// Boss 2's escorts outlive it and serve in each later fight, but the waves between switch them off.
constexpr Band<Strength> boss2_strengths[]{
    {6, {5, 3, 5}}, {11, {10, 7, 12}}, {16, {15, 12, 15}}, {21, {0, 7, 11}}, {26, {0}}};

constexpr EscortRules boss1_escort{Kind::zombiewalker, &State::boss1health, boss1_strengths, {1, 2, 3, 4, 4}};
constexpr EscortRules boss2_escort{
    Kind::zombiewalker2, &State::boss2health, boss2_strengths, {1, 2, 3, 4, 5}};

/// Sends walkers in with a boss, and tops them up the faster the more it is hurt.
class Escort final : public Object {
public:
    explicit Escort(const EscortRules* rules) : rules_{*rules} {}

private:
    enum Alarm { refill };

    void on_create() override {
        arm(refill, 30);
        send(strength().opening);
    }

    void on_step() override {
        const Strength wanted = strength();
        const int walkers = count(rules_.walker);
        if (above(boss_health(), 1) && walkers < wanted.refill_below) waiting_ = true;
        if (walkers > wanted.refill_up_to) waiting_ = false;
    }

    void on_alarm(int /*alarm*/) override {
        arm(refill, 20);
        if (!waiting_) return;
        for (std::size_t band = 0; band < health_bands.size(); ++band)
            if (above(boss_health(), health_bands[band].low) && below(boss_health(), health_bands[band].high))
                send(rules_.refills[band]);
    }

    [[nodiscard]] Strength strength() const { return at_level(rules_.strengths, state().level); }
    [[nodiscard]] double boss_health() const { return state().*rules_.boss_health; }
    void send(int walkers) { scatter(*this, rules_.walker, walkers); }

    const EscortRules& rules_;
    bool waiting_ = false;
};

} // namespace

void add_boss_escorts(Kinds& kinds) {
    kinds.add<Escort>(Kind::boss_zombiegenerator, {}, &boss1_escort);
    kinds.add<Escort>(Kind::boss2_zombiegenerator, {}, &boss2_escort);
}

} // namespace murk
