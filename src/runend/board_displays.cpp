/*
 * Draws the texts of the board rooms: the top ten, the player's own best score and the experience
 * points. A top ten display sends its request when it is created, draws blank rows until the
 * matching reply comes, and then draws what was parsed from it. The other two read the state anew
 * at each draw, so they need no update.
 */
#include "runend/board_client.hpp"
#include "runend/board_reply.hpp"
#include "runend/kinds.hpp"
#include "shell/outlined_text.hpp"

namespace murk {
namespace {

// From the display.
constexpr Vec first_name{-160, 90};
constexpr Vec first_score{600, 90};
constexpr Vec row_step{0, 40};
// Together they leave a gap in the 760 px of a row.
constexpr double name_width = 550;
// Scores are aligned right at x 600 and so reach back to 410, while names run from -160 to 390.
// That leaves 20 px between them.
constexpr double score_width = 190;

constexpr Vec shadow_offsets[]{{-3, 3}, {3, 3}, {-3, -3}, {3, -3}};
constexpr int rim = 3;

class TopTenDisplay final : public Object {
public:
    explicit TopTenDisplay(Mode mode) : board_{board_of(mode)} {}

private:
    void on_create() override { request_ = scr_get_board(*this, board_); }

    void on_reply(const Reply& reply) override {
        // Replies to other requests arrive here too; without the id check, another board's rows
        // could be shown.
        if (request_.is_answered_by(reply)) scr_listen_board(reply);
    }

    void on_draw(Canvas& canvas) override { scr_getscore_draw(canvas); }

    void scr_listen_board(const Reply& reply) {
        // An unreadable reply keeps the rows as they were.
        rows_ = parse_top_ten(reply.values.text("result")).value_or(rows_);
    }

    void scr_getscore_draw(Canvas& canvas) const {
        // Four black copies, one towards each corner, go first so that the white text lies on top
        // of its outline.
        for (const Vec offset : shadow_offsets)
            draw_rows(canvas, position + offset, colours::black);
        draw_rows(canvas, position, colours::white);
    }

    void draw_rows(Canvas& canvas, Vec at, Colour colour) const {
        for (const auto& [board_player, board_score] : rows_) {
            canvas.pen = {Font::font_boards, Align::left, colour};
            canvas.text(at + first_name, board_player, name_width);
            canvas.pen.align = Align::right;
            // A blank row has a score of 0, which is left out rather than drawn as a number.
            if (board_score > 0) canvas.text(at + first_score, to_text(board_score), score_width);
            at += row_step;
        }
        canvas.pen.align = Align::left;
    }

    // Refers into the constant `boards` table, which outlives every object.
    const Board& board_;
    BoardRequest request_;
    TopTen rows_;
};

class BestScore final : public Object {
public:
    explicit BestScore(Mode mode) : mode_{mode} {}

private:
    void on_draw(Canvas& canvas) override {
        if (mode_ == Mode::no_escape) ports().games_service.log_in();
        canvas.pen = {Font::highestfont, Align::centre};
        draw_text_outline_color(canvas, position, rim, to_text(state().*board_of(mode_).best));
        canvas.pen.align = Align::left;
    }

    Mode mode_;
};

class Experience final : public Object {
    void on_draw(Canvas& canvas) override {
        if (device() != Device::ios) return;
        canvas.pen = {Font::xpfont};
        draw_text_outline_color(canvas, position, rim, to_text(state().achxp) + " xp");
    }
};

} // namespace

void add_board_displays(Kinds& kinds) {
    const Traits text{.depth = Depth::label};
    kinds.add<TopTenDisplay>(Kind::object103, text, Mode::no_escape);
    kinds.add<TopTenDisplay>(Kind::cornered_scoreshow, text, Mode::cornered);
    kinds.add<TopTenDisplay>(Kind::pacivescoreshotw, text, Mode::pacifism);
    kinds.add<BestScore>(Kind::showhighest, text, Mode::no_escape);
    kinds.add<BestScore>(Kind::showhighest_cornered, text, Mode::cornered);
    kinds.add<BestScore>(Kind::showhighestpassive, text, Mode::pacifism);
    kinds.add<Experience>(Kind::showscore_ach, text);
}

} // namespace murk
