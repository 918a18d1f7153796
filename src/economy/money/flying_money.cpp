// The coins and bones that fly after a trade or a pull. They only show what has already been paid.

#include "economy/kinds.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

// One stream: it sends a `flier` every `interval` until `life` is over. A `sound_after` of 0 plays
// the sound at once, and `outlet` shifts the starting point from the stream's own position.
struct Flow {
    Kind kind;
    Kind flier;
    int interval;
    int life;
    std::optional<Sound> sound;
    int sound_after = 0;
    Vec outlet{};
};

// `createbones2` sends fliers at 0, 6, 12 and so on to 36, seven in all, since the next would be
// due at 42, after its life of 40. `createcoins` has its sound due at 40, just when it runs dry,
// so the order of those two alarms matters there.
constexpr Flow flows[]{
    {Kind::createcoins, Kind::coinsflying, 4, 40, Sound::spendmoney, 40},
    {Kind::createbones, Kind::bonesflying, 4, 40, Sound::bonecrunch},
    {Kind::createcoins2, Kind::coinsflying2, 4, 60, std::nullopt},
    {Kind::createbones2, Kind::bonesflying2, 6, 40, Sound::bonecrunch, 0, {0, 200}},
    {Kind::feedcoins, Kind::cointoslots, 4, 40, Sound::spendmoney, 20},
};

class Stream final : public Object {
public:
    explicit Stream(const Flow* flow) : flow_{*flow} {}

private:
    enum Alarm { next_flier, sound_due, run_dry };

    void on_create() override {
        send_flier();
        arm(run_dry, flow_.life);
        if (flow_.sound_after > 0)
            arm(sound_due, flow_.sound_after);
        else
            play_sound();
    }

    void on_alarm(int alarm) override {
        if (alarm == next_flier) send_flier();
        if (alarm == sound_due) play_sound();
        if (alarm == run_dry) destroy();
    }

    // Arms itself again each time, so the stream has no count of its fliers and stops only by
    // being destroyed.
    void send_flier() {
        spawn(flow_.flier, position + flow_.outlet);
        arm(next_flier, flow_.interval);
    }

    void play_sound() const {
        if (flow_.sound) play(*flow_.sound);
    }

    const Flow& flow_;
};

// Makes a plain function for each target, because `Flight::goal` is a function pointer and could
// not carry the kind along.
template <Kind target>
Vec place_of(const Object& flier) {
    return flier.the(target).position;
}

Vec coin_trade_button(const Object& flier) {
    return flier.the(flier.device() == Device::ios ? Kind::tradingcoins : Kind::clicktotradecoins).position;
}

// The slot is a point on the cabinet's picture and no object of its own, so it is reckoned from
// the cabinet's position.
Vec coin_slot(const Object& flier) {
    return flier.the(Kind::slotmachine).position + Vec{773, 569};
}

struct Flight {
    Vec (*goal)(const Object& flier);
    double speed;
    int life = 0; ///< Unless 0; else it flies until it touches a counter.
    double animation_speed = 0.3;
};

class Flier final : public Object {
public:
    explicit Flier(Flight flight) : flight_{flight} {}

private:
    enum Alarm { vanish };

    // The goal is asked for once, so the flier does not follow a target that moves later. The
    // target must exist by now.
    void on_create() override {
        animation_speed = flight_.animation_speed;
        move_toward(flight_.goal(*this), flight_.speed);
        if (flight_.life > 0) arm(vanish, flight_.life);
    }

    void on_alarm(int /*vanish*/) override { destroy(); }

    // What can be touched is set per kind in `add_flying_money`. `bonesflying2` may meet either
    // counter, so the counter it hits, not the flier, decides the sound and the colour of the
    // burst.
    void on_touch(Instance& counter) override {
        const bool counts_bones = counter.is(Kind::zombiebuckshowing);
        if (counts_bones) play(Sound::bonecrunch);
        spawn(counts_bones ? Kind::bigafterred : Kind::bigafteryellow);
        destroy();
    }

    Flight flight_;
};

} // namespace

void add_flying_money(Kinds& kinds) {
    for (const Flow& flow : flows)
        kinds.add<Stream>(flow.kind, {}, &flow);

    // Each flier needs a life or something to land on, or nothing here would end it. With a life,
    // speed times life bounds its way: `cointoslots` gets 25 x 25 = 625.
    const auto add = [&](Kind kind, Sprite sprite, Flight flight, std::vector<Kind> lands_on = {}) {
        kinds.add<Flier>(kind, {.sprite = sprite, .depth = Depth::award, .touches = std::move(lands_on)},
                         flight);
    };
    add(Kind::coinsflying, Sprite::coinsbuy, {place_of<Kind::zombiecoinshowing2>, 25},
        {Kind::zombiecoinshowing2});
    add(Kind::bonesflying, Sprite::bonesflying, {place_of<Kind::clicktotrade_bones>, 10, 30});
    add(Kind::coinsflying2, Sprite::coinsbuy, {coin_trade_button, 25, 45});
    add(Kind::bonesflying2, Sprite::spr_bucksshow, {place_of<Kind::zombiebuckshowing>, 10},
        {Kind::zombiecoinshowing2, Kind::zombiebuckshowing});
    add(Kind::cointoslots, Sprite::coinsbuy, {coin_slot, 25, 25, 0.35});
}

} // namespace murk
