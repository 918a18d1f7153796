/*
 * Shows short words that float up from where they are spawned and fade away. TextPopup does the
 * moving, fading and drawing, with its text and colour fixed at registration. BonesPopup adds its
 * work on the player's picture before each of the base's steps and draws.
 */
#include "player/kinds.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

/// A word that rises and fades.
class TextPopup : public Object {
public:
    TextPopup(const char* text, Colour colour) : text_{text}, colour_{colour} {}

protected:
    // From an alpha of 1, 34 steps bring it to -0.02 and the next one destroys it, by which time
    // it has risen 105 pixels.
    void on_step() override {
        position.y -= 3;
        if (above(alpha, 0))
            alpha -= 0.03;
        else
            destroy();
    }

    void on_draw(Canvas& canvas) override {
        // The last fading step can leave alpha just below 0, so it is raised to 0 for the pen.
        canvas.pen = {Font::font0, Align::centre, colour_, std::max(alpha, 0.0)};
        canvas.text(position, text_);
    }

private:
    // Not owned: the text must outlive the popup, as the string literals given at registration do.
    const char* text_;
    Colour colour_;
};

/// It also makes the player's own picture opaque, until a skin that replaces it hides it again.
class BonesPopup final : public TextPopup {
public:
    BonesPopup() : TextPopup{"bones", colours::silver} {}

private:
    void on_step() override {
        reveal_player();
        TextPopup::on_step();
    }

    // Repeated at the draw because another object may have hidden the player since this one's
    // step.
    void on_draw(Canvas& canvas) override {
        reveal_player();
        TextPopup::on_draw(canvas);
    }

    void reveal_player() const {
        each(Kind::objplay_weapon, [](Instance& player) { player.alpha = 1; });
    }
};

} // namespace

void add_text_popups(Kinds& kinds) {
    kinds.add<TextPopup>(Kind::scoreshow, {.depth = Depth::popup}, "100", colours::white);
    kinds.add<TextPopup>(Kind::scoreshow500, {.depth = Depth::popup}, "+1 coin", colours::white);
    kinds.add<BonesPopup>(Kind::scoreshow1000, {.depth = Depth::popup});
}

} // namespace murk
