/*
 * Shows the totals of a run on cards, one for each row of a table. A row names the card's kind,
 * picture and label and carries a function that reads its number from the state. All rows share
 * one class, so a new total needs a row and its kind and sprite, but no new class.
 */
#include "runend/kinds.hpp"
#include "shell/object.hpp"
#include "shell/outlined_text.hpp"

namespace murk {
namespace {

// The value is a plain function pointer, so a row's lambda can capture nothing and must return
// exactly double; those that read whole numbers say so explicitly.
struct Total {
    Kind kind;
    Sprite card;
    const char* label;
    double (*value)(const State&);
    Font font = Font::font0;
    double value_drop = 50; ///< From the label.
};

// For the waves, a level of 7 shows 5, while levels up to 2 show 0 and not a negative number.
constexpr Total totals[]{
    // The wave in which the player fell does not count.
    {Kind::showtotallevels, Sprite::showtotallevels, "Waves Survived",
     [](const State& run) -> double { return std::max(run.level - 2, 0); }},
    {Kind::showotalpowerups, Sprite::showotalpowerups, "Power-ups",
     [](const State& run) -> double { return run.powerups; }},
    {Kind::showtotalzomb, Sprite::showtotalzomb, "Zombies Killed",
     [](const State& run) -> double { return run.zombieskilled; }},
    {Kind::showtotalshots, Sprite::showtotalshots, "Shots Fired",
     [](const State& run) -> double { return run.shotsfired; }},
    {Kind::showtotalscore, Sprite::showtotalscore, "Total Score",
     [](const State& run) { return run.levelscore; }, Font::font1, 55},
};

/// A card of the death screen, which comes with the flash of the shot that is heard.
class TotalCard final : public Object {
public:
    explicit TotalCard(const Total* total) : total_{*total} {}

private:
    // Fades from 1 to 0 in about ten frames; the maximum keeps the alpha from going negative.
    void on_step() override { flash_ = std::max(flash_ - 0.1, 0.0); }

    void on_draw(Canvas& canvas) override {
        constexpr int rim = 4;
        draw_self(canvas);
        // Drawn over the card but under the texts, so the flash does not hide them.
        canvas.sprite({.sprite = Sprite::total_flash, .at = position, .alpha = flash_});
        canvas.pen = {total_.font};
        draw_text_outline_color(canvas, position, rim, total_.label);
        draw_text_outline_color(canvas, position + Vec{0, total_.value_drop}, rim,
                                to_text(total_.value(state())));
    }

    const Total& total_;
    double flash_ = 1;
};

} // namespace

void add_run_totals(Kinds& kinds) {
    // The loop variable is a reference, so the address passed on is that of the table row, which
    // outlives the cards that refer to it.
    for (const Total& total : totals)
        kinds.add<TotalCard>(total.kind, {.sprite = total.card, .depth = Depth::label}, &total);
}

} // namespace murk
