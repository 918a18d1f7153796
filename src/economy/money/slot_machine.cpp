/*
 * Runs a pull of the slot machine through objects that hand control on by alarms and by changing
 * kind. The ready lever takes the stake, saves and becomes the pulled lever, which sends coins
 * flying for show, sets the reels scrambling and wakes the hundreds reel. That reel stops itself,
 * the tens and the units in turn, pays the number they show in bones and spawns a text that reads
 * the sum back from it. The pulled lever becomes ready again on a timer of its own, which has to
 * outlast all this.
 */
#include "economy/kinds.hpp"
#include "economy/slides.hpp"
#include "shell/button.hpp"
#include "shell/effect.hpp"
#include "shell/outlined_text.hpp"

namespace murk {
namespace {

constexpr int stake = 25;
constexpr Vec lever_axle{816, 475};
constexpr double pull_speed = 0.3;
constexpr double spin_speed = 0.3;

// A reel stops on any place of its strip with equal chance.
constexpr int hundreds_on_windows[]{1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 2, 2, 1, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
// Repeats on a strip are its odds: a 5 stands here twice, on the Windows strip once.
constexpr int hundreds_on_phones[]{1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 2, 2, 0, 3, 3, 4, 2,
                                   1, 5, 4, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
// Of 21 places, 0, 1 and 5 have five each, 2 has four, and 3 and 4 have one each.
constexpr int tens_and_units[]{0, 0, 0, 0, 0, 1, 2, 2, 3, 4, 5, 1, 1, 1, 1, 5, 5, 5, 5, 2, 2};

// Indexed by the digit itself, so a strip may hold nothing but 0 to 5.
constexpr Sprite digit_pictures[]{Sprite::num0, Sprite::num1, Sprite::num2,
                                  Sprite::num3, Sprite::num4, Sprite::num5};
constexpr Kind reels[]{Kind::numscram_a, Kind::numscram_b, Kind::numscram_c};

// The limits are uneven: 50 still gets the lowest verdict and 420 still the second best, while 100
// and 300 already open the next one up. The most that can come is 555.
constexpr Sound verdict_on(int bones) {
    if (bones <= 50) return Sound::slot_sucks;
    if (bones < 100) return Sound::slot_damn;
    if (bones < 300) return Sound::slot_notbad;
    return bones <= 420 ? Sound::slot_ohyea : Sound::slot_alot;
}

class Cabinet final : public SlideIn {
public:
    Cabinet() : SlideIn{from_below} {}

private:
    void on_step() override {
        // The position is kept as a fraction: at 0.25 a step the lights move on every 4 steps, at
        // 0.06 about every 17. The remainder wraps it round to the first frame.
        const double chase = exists(Kind::leverdown) ? 0.25 : 0.06;
        lights_ = std::fmod(lights_ + chase, world().sprite_info(Sprite::slot_lights).frames);
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        canvas.sprite({Sprite::slot_lights, position, static_cast<int>(lights_)});
    }

    double lights_ = 0;
};

class Reel : public SlideIn {
public:
    Reel() : SlideIn{from_below} {}

    [[nodiscard]] int digit() const { return digit_; }

    // Shown at speed 0, the digit's picture ends the scramble. The digit is kept as well, because
    // `pay` reads it later.
    void stop_on(std::span<const int> strip) {
        digit_ = random().pick(strip);
        show(digit_pictures[digit_], 0, 0);
        play(Sound::stopslot);
    }

private:
    int digit_ = 0;
};

/// The hundreds, which also run the spin of all three.
class FirstReel final : public Reel {
public:
    void scramble() { scramble_ = true; }
    [[nodiscard]] int addbones() const { return addbones_; }

private:
    enum Alarm { stop_hundreds, stop_tens, stop_units, payout };
    static constexpr int between_stops = 40;

    // The flag is cleared at once, so a pull starts the chain of alarms a single time.
    void on_step() override {
        if (!scramble_) return;
        scramble_ = false;
        world().loop_in_room(Sound::spinningslot);
        arm(stop_hundreds, between_stops);
    }

    // Each stop arms the next, so they come 40, 80 and 120 after the start and the payout at 150.
    void on_alarm(int alarm) override {
        switch (alarm) {
        case stop_hundreds:
            stop_on(on_windows() ? hundreds_on_windows : hundreds_on_phones);
            arm(stop_tens, between_stops);
            break;
        case stop_tens:
            the<Reel>(Kind::numscram_b).stop_on(tens_and_units);
            arm(stop_units, between_stops);
            break;
        case stop_units:
            the<Reel>(Kind::numscram_c).stop_on(tens_and_units);
            audio().stop(Sound::spinningslot);
            arm(payout, 30);
            break;
        default: pay();
        }
    }

    // Reads the reels as a decimal number, in the order of `reels`: digits 1, 0, 5 give 1, then
    // 10, then 105. The sum must be set before the spawn, since `Winnings` asks for it.
    void pay() {
        addbones_ = 0;
        for (const Kind reel : reels)
            addbones_ = 10 * addbones_ + the<Reel>(reel).digit();
        state().zombiebucks += addbones_;
        writevars();
        play(verdict_on(addbones_));
        spawn(Kind::draw_addbones, {150, 100});
    }

    bool scramble_ = false;
    int addbones_ = 0;
};

constexpr EffectStyle winnings_style{.heading = Heading::up, .speed = 1, .life = 60};

class Winnings final : public Effect {
public:
    Winnings() : Effect{&winnings_style} {}

private:
    void on_draw(Canvas& canvas) override {
        const std::string amount = to_text(the<FirstReel>(Kind::numscram_a).addbones());
        // The amount is centred, so the sign makes way for each further digit.
        constexpr double half_digit = 12;
        // "7" moves the sign by 0, "105" by 2 x 12 = 24 to the left.
        const double way = half_digit * static_cast<double>(amount.size() - 1);
        canvas.pen = {Font::font0, Align::centre};
        draw_text_outline_color(canvas, position - Vec{way, 0}, 3, "+");
        draw_text_outline_color(canvas, position + Vec{30, 0}, 3, amount);
    }
};

class ReadyLever final : public Button {
public:
    ReadyLever() : Button{{.pad = Pad::released_or_a_held, .lock = Lock::ignored, .pad_delay = 1}} {}

private:
    [[nodiscard]] bool is_affordable() const { return state().zombiecoins >= stake; }

    void on_step() override { show(is_affordable() ? Sprite::spr_leverup : Sprite::spr_leverup_no, 0, 1); }
    // The cabinet slides in, so the lever takes its place from it again after every step.
    void on_end_step() override { position = the(Kind::slotmachine).position + lever_axle; }

    // The picture of a lever that cannot be afforded does not stop a tap, so the balance is tested
    // here too. Exactly 25 gold is enough.
    void act() override {
        if (!is_affordable()) return;
        change_into(Kind::leverdown);
        state().zombiecoins -= stake;
        writevars();
        play(Sound::snd_slot);
    }
};

class PulledLever final : public Object {
    enum Alarm { ready_again };

    void on_create() override {
        show(Sprite::spr_leverdown, 0, pull_speed);
        each(Kind::mainmenu_coinshow, [&](Instance& counter) { spawn(Kind::feedcoins, counter.position); });
    }

    // Starts the spin once the lever is down. Speed 0 then holds the lever still, so that its
    // animation cannot end again and start another spin.
    void on_animation_end() override {
        for (const Kind reel : reels)
            the(reel).show(Sprite::num_scramble, 0, spin_speed);
        the<FirstReel>(Kind::numscram_a).scramble();
        show(Sprite::spr_leverdown, 0, 0);
        // Longer than the 150 from the start of the spin to the payout, so no new pull can cut
        // into a running one.
        arm(ready_again, 200);
    }

    void on_alarm(int /*ready_again*/) override { change_into(Kind::slot_lever); }
};

} // namespace

void add_slot_machine(Kinds& kinds) {
    kinds.add<Cabinet>(Kind::slotmachine, {.sprite = Sprite::slotmachine, .depth = Depth::figure});
    kinds.add<SlideIn>(Kind::object580, {.sprite = Sprite::object580, .depth = Depth::panel}, from_the_left);

    const Traits reel{.sprite = Sprite::num5, .depth = Depth::button};
    // The hundreds must be a `FirstReel`, as the lever and the winnings look this kind up as one.
    kinds.add<FirstReel>(Kind::numscram_a, reel);
    kinds.add<Reel>(Kind::numscram_b, reel);
    kinds.add<Reel>(Kind::numscram_c, reel);
    kinds.add<Winnings>(Kind::draw_addbones, {.depth = Depth::award});

    kinds.add<ReadyLever>(Kind::slot_lever, button_traits(Sprite::spr_leverup));
    kinds.add<PulledLever>(Kind::leverdown, {.sprite = Sprite::spr_leverdown, .depth = Depth::button});
}

} // namespace murk
