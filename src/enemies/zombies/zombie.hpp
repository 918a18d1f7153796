#pragma once

#include "enemies/zombies/breed.hpp"
#include "player/guns/victim.hpp"

namespace murk {

/// Walks in, then lurches after the player until its health runs out.
class Zombie : public Victim, public Menace {
public:
    explicit Zombie(const Breed* breed) : breed_{*breed} {}

    /// The traits under which a breed is registered, with the families that its row puts it in.
    [[nodiscard]] static Traits traits_of(Kind kind, const Breed& breed);
    /// Defines the families to which a breed may belong.
    static void add_families(Kinds& kinds);

    [[nodiscard]] const Breed& breed() const { return breed_; }
    [[nodiscard]] const Harm& harm() const override { return breed_.harm; }

protected:
    void on_touch(Instance& other) override;

private:
    enum Alarm { take_step, end_stun, roll_groan, check_arrival };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_step() override;
    void on_destroy() override;

    void walk();
    void on_hit(const Hurt& hurt) override;

    void die();
    void blow_up();
    void fall_apart();
    void light(Kind fire, std::span<const Vec> corners);
    void roll_for_bone();

    const Breed& breed_;
    double spd_ = 0;
    bool go_ = false; ///< It has come in.
    bool canmove_ = true;
};

/// Where the fires stand on a burning corpse.
inline constexpr Vec fire_triple[]{{30, 30}, {-10, -10}, {-5, -20}};

/// Two of so many deaths are heard.
void roll_death_cry(const Object& who, int deaths);

} // namespace murk
