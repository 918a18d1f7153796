#include "player/arena/shake.hpp"

#include "player/kinds.hpp"

namespace murk {
namespace {

/// How far the view may stray on each axis. Nothing leaves it where it is.
using Reach = std::optional<double>;

Reach hurt_reach(double health) {
    if (below(health, -19)) return 0;
    if (below(health, 26)) return 6;
    if (below(health, 51)) return 5;
    if (below(health, 76)) return 3;
    return std::nullopt;
}

Reach player_reach(const State& state) {
    switch (state.shakenow) {
    case Shake::none: return 0;
    case Shake::hurt: return hurt_reach(state.health);
    case Shake::heavy: return 6;
    default: return std::nullopt;
    }
}

Reach boss_reach(const State& state) {
    switch (state.shakenow) {
    case Shake::heavy: return 8;
    case Shake::tremor: return 3;
    default: return std::nullopt;
    }
}

/// Turns `shakenow` into an offset of the view.
class Shaker final : public Object {
public:
    using Rule = Reach (*)(const State&);

    explicit Shaker(Rule rule) : rule_{rule} {}

private:
    void on_alarm(int /*alarm*/) override { state().shakenow = Shake::none; }

    void on_step() override {
        if (const Reach reach = rule_(state()))
            world().move_view({random().real(-*reach, *reach), random().real(-*reach, *reach)});
    }

    Rule rule_;
};

} // namespace

void add_shakers(Kinds& kinds) {
    kinds.add<Shaker>(Kind::shakemeup, {}, &player_reach);
    kinds.add<Shaker>(Kind::shakemace, {}, &boss_reach);
}

} // namespace murk
