/*
 * Builds the badge that drops in at a grant, with its backdrop and its XP text. A Badge spawns the
 * other two as it is created, and all three run the same entry path; the XP text adds its points
 * to state().achxp at that moment. XP thus hangs on the badge: a grant that spawns no badge pays
 * none. add_badges turns the two tables into kinds, and their rows carry the points and the link
 * from badge to text.
 */
#include "achievements/kinds.hpp"
#include "shell/effect.hpp"

namespace murk {
namespace {

/// Down with a small bounce, and no further than it must: the badge rests on the top wall, clear of the
/// fight.
constexpr Vec entry_path[]{{0, 0}, {0, 131}, {0, 119}};
constexpr double entry_speed = 12;

// The text starts to fade first, after 50, then the backdrop after 70 and the badge after 160.
// Pieces are handed the address of a style, so the styles need static storage.
constexpr EffectStyle xp_award_style{.fade = 0.05, .fade_after = 50, .faintest = 0};
constexpr EffectStyle backdrop_style{.fade = 0.05, .fade_after = 70, .faintest = 0};
// Starts unseen; Badge::on_step brings the alpha up.
constexpr EffectStyle badge_style{.alpha = 0, .fade = 0.05, .fade_after = 160, .faintest = 0};

/// A badge, its backdrop or its XP award: the three come in as one and fade in turn.
class BadgePiece : public Effect {
public:
    using Effect::Effect;

protected:
    void on_create() override {
        Effect::on_create();
        // The path counts from where the piece was spawned: from y -73 it sinks by 131 to 58, then
        // rises to rest at 46.
        follow(entry_path, entry_speed, PathEnd::stop);
    }
};

/// Pays on creation, so that leaving the room cannot take the points back.
class XpAward final : public BadgePiece {
public:
    explicit XpAward(int points) : BadgePiece{&xp_award_style}, points_{points} {}

private:
    void on_create() override {
        BadgePiece::on_create();
        state().achxp += points_;
        writevars();
    }

    int points_;
};

class Badge final : public BadgePiece {
public:
    explicit Badge(Kind xp_award) : BadgePiece{&badge_style}, xp_award_{xp_award} {}

private:
    void on_create() override {
        spawn(Kind::obj_greyout);
        spawn(xp_award_);
        play(Sound::achivenIOS);
        BadgePiece::on_create();
    }

    void on_alarm(int alarm) override {
        BadgePiece::on_alarm(alarm);
        move(Heading::up, 5);
        // Without this, on_step would go on adding 0.1 to the alpha while the style fades the
        // badge out.
        is_leaving_ = true;
    }

    void on_step() override {
        BadgePiece::on_step();
        // From 0 the badge is opaque after about ten steps.
        if (!is_leaving_ && below(alpha, 1)) alpha += 0.1;
    }

    Kind xp_award_;
    bool is_leaving_ = false;
};

struct XpAwardRow {
    Kind kind;
    Sprite sprite;
    int points;
};

constexpr XpAwardRow xp_awards[]{
    {Kind::obj_text500, Sprite::obj_text500, 500},       {Kind::obj_text1000, Sprite::obj_text1000, 1000},
    {Kind::obj_text1500, Sprite::obj_text1500, 1500},    {Kind::obj_text2000, Sprite::obj_text2000, 2000},
    {Kind::obj_text2500, Sprite::obj_text2500, 2500},    {Kind::obj_text3000, Sprite::obj_text3000, 3000},
    {Kind::obj_text4000, Sprite::obj_text4000, 4000},    {Kind::obj_text5000, Sprite::obj_text5000, 5000},
    {Kind::obj_text10000, Sprite::obj_text10000, 10000}, {Kind::obj_text15000, Sprite::obj_text15000, 15000},
};

// The xp_award has to be a kind from xp_awards, since those are the ones defined as XpAward.
struct BadgeRow {
    Kind kind;
    Sprite sprite;
    Kind xp_award;
};

// The order is by picture, not by achievement: achievement 19 shows obj_badge_21 and so earns
// 1000, while achievement 21 shows obj_badge_19 and earns 3000.
constexpr BadgeRow badges[]{
    {Kind::obj_badge_1, Sprite::obj_badge_1, Kind::obj_text500},
    {Kind::obj_badge_2, Sprite::obj_badge_2, Kind::obj_text1500},
    {Kind::obj_badge_3, Sprite::obj_badge_3, Kind::obj_text1000},
    {Kind::obj_badge_4, Sprite::obj_badge_4, Kind::obj_text2500},
    {Kind::obj_badge_5, Sprite::obj_badge_5, Kind::obj_text2000},
    {Kind::obj_badge_6, Sprite::obj_badge_6, Kind::obj_text5000},
    {Kind::obj_badge_7, Sprite::obj_badge_7, Kind::obj_text2000},
    {Kind::obj_badge_8, Sprite::obj_badge_8, Kind::obj_text1000},
    {Kind::obj_badge_9, Sprite::obj_badge_9, Kind::obj_text4000},
    {Kind::obj_badge_10, Sprite::obj_badge_10, Kind::obj_text2500},
    {Kind::obj_badge_11, Sprite::obj_badge_11, Kind::obj_text5000},
    {Kind::obj_badge_12, Sprite::obj_badge_12, Kind::obj_text5000},
    {Kind::obj_badge_13, Sprite::obj_badge_13, Kind::obj_text500},
    {Kind::obj_badge_14, Sprite::obj_badge_14, Kind::obj_text1000},
    {Kind::obj_badge_15, Sprite::obj_badge_15, Kind::obj_text2500},
    {Kind::obj_badge_16, Sprite::obj_badge_16, Kind::obj_text10000},
    {Kind::obj_badge_17, Sprite::obj_badge_17, Kind::obj_text500},
    {Kind::obj_badge_18, Sprite::obj_badge_18, Kind::obj_text15000},
    {Kind::obj_badge_19, Sprite::obj_badge_19, Kind::obj_text3000},
    {Kind::obj_badge_20, Sprite::obj_badge_20, Kind::obj_text2500},
    {Kind::obj_badge_21, Sprite::obj_badge_21, Kind::obj_text1000},
};

} // namespace

void add_badges(Kinds& kinds) {
    // The backdrop is younger than its badge, so only a layer further back keeps it behind.
    kinds.add<BadgePiece>(Kind::obj_greyout, {.sprite = Sprite::obj_greyout, .depth = Depth::award},
                          &backdrop_style);
    // The text shares the badge's layer and, being the younger, lies on top of it.
    for (const auto& [kind, sprite, points] : xp_awards)
        kinds.add<XpAward>(kind, {.sprite = sprite, .depth = Depth::badge}, points);
    for (const auto& [kind, sprite, xp_award] : badges)
        kinds.add<Badge>(kind, {.sprite = sprite, .depth = Depth::badge}, xp_award);
}

} // namespace murk
