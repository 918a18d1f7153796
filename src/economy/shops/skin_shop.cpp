/*
 * Sells nine skins for coins and lets the player choose among the owned ones. Each skin has two
 * buttons: a locked one that asks for the price, and an owned one that puts the skin on. A yes
 * sets the skin's entry in `u_skin`; the locked button sees that in its next step and changes into
 * the owned one. The choice itself lives in `playerskin`, which the marker reads in every frame.
 */
#include "economy/kinds.hpp"
#include "economy/shops/shop_button.hpp"
#include "shell/dialog.hpp"
#include "shell/look.hpp"

namespace murk {
namespace {

// `number` is both the index into `u_skin` and the value stored in `playerskin`. The table must
// run from 1 upwards without gaps, since `ChoiceMarker` finds a row by its number less one.
struct Skin {
    int number;
    int price;
    Kind locked;
    Sprite locked_picture;
    Kind owned;
    Sprite owned_picture;
    Question question;

    // Only the value 1 counts as bought.
    [[nodiscard]] bool is_bought(const Saved& saved) const { return saved.u_skin[number] == 1; }
    [[nodiscard]] Offer offer() const {
        return {&Saved::zombiecoins, price, {question.kind, menu_centre}, {Kind::ques_nobones, menu_centre}};
    }
};

// clang-format off
constexpr Skin skins[]{
    {1, 50, Kind::obj_skin1, Sprite::obj_skin1, Kind::obj_skin1_u, Sprite::obj_skin1_u,
     {Kind::ques_buyskin1, Sprite::ques_buyskin1, Kind::skin1_yes, Kind::skin1_no}},
    {2, 250, Kind::obj_skin2, Sprite::obj_skin2, Kind::obj_skin2_u, Sprite::obj_skin2_u,
     {Kind::ques_buyskin2, Sprite::ques_buyskin2, Kind::skin2_yes, Kind::skin2_no}},
    {3, 250, Kind::obj_skin3, Sprite::obj_skin3, Kind::obj_skin3_u, Sprite::obj_skin3_u,
     {Kind::ques_buyskin3, Sprite::ques_buyskin3, Kind::skin3_yes, Kind::skin3_no}},
    {4, 100, Kind::obj_skin4, Sprite::obj_skin4, Kind::obj_skin4_u, Sprite::obj_skin4_u,
     {Kind::ques_buyskin4, Sprite::ques_buyskin4, Kind::skin4_yes, Kind::skin4_no}},
    {5, 50, Kind::obj_skin5, Sprite::obj_skin5, Kind::obj_skin5_u, Sprite::obj_skin5_u,
     {Kind::ques_buyskin5, Sprite::ques_buyskin5, Kind::skin5_yes, Kind::skin5_no}},
    {6, 100, Kind::obj_skin6, Sprite::obj_skin6, Kind::obj_skin6_u, Sprite::obj_skin6_u,
     {Kind::ques_buyskin6, Sprite::ques_buyskin6, Kind::skin6_yes, Kind::skin6_no}},
    {7, 150, Kind::obj_skin7, Sprite::obj_skin7, Kind::obj_skin7_u, Sprite::obj_skin7_u,
     {Kind::ques_buyskin7, Sprite::ques_buyskin7, Kind::skin7_yes, Kind::skin7_no}},
    {8, 100, Kind::obj_skin8, Sprite::obj_skin8, Kind::obj_skin8_u, Sprite::obj_skin8_u,
     {Kind::ques_buyskin8, Sprite::ques_buyskin8, Kind::skin8_yes, Kind::skin8_no}},
    {9, 150, Kind::obj_skin9, Sprite::obj_skin9, Kind::obj_skin9_u, Sprite::obj_skin9_u,
     {Kind::ques_buyskin9, Sprite::ques_buyskin9, Kind::skin9_yes, Kind::skin9_no}},
};
// clang-format on

class LockedSkin final : public ShopButton {
public:
    // Takes a pointer but keeps a reference, so the row must outlive the button; those in `skins`
    // do.
    explicit LockedSkin(const Skin* skin) : ShopButton{skin->offer()}, skin_{*skin} {}

private:
    enum Alarm { open_shop };
    static constexpr int opening_frames = 10;

    void on_create() override {
        // A bought one changes before its alarm: were all nine bought, nobody would free the lock.
        if (skin_.is_bought(state())) return;
        // While the lock is held, `ShopButton::open` shows nothing, so a click cannot open a
        // question in the shop's first ten frames.
        state().questionask.take();
        arm(open_shop, opening_frames);
    }

    void on_alarm(int /*open_shop*/) override { state().questionask.free(); }

    // Serves both the skins bought earlier, which change in their first step, and one bought just
    // now.
    void on_step() override {
        if (skin_.is_bought(state())) change_into(skin_.owned);
    }

    const Skin& skin_;
};

// Follows the chosen button at the end of each frame, after the steps in which a locked button may
// have changed its kind.
class ChoiceMarker final : public Object {
    void on_end_step() override { position = the(chosen_button()).position; }

    [[nodiscard]] Kind chosen_button() const {
        const Look look = look_of(state());
        // The survivor is look 0 and has no row in `skins`, so he must be dealt with before the
        // index is formed. Look 1 is `skins[0]`, and look 9 is `skins[8]`.
        if (look == Look::survivor) return Kind::obj_skin0_u;
        // An edited file can put on a skin that was never bought.
        const Skin& skin = skins[index_of(look) - 1];
        return exists(skin.owned) ? skin.owned : skin.locked;
    }
};

// Buys without putting the skin on: `playerskin` stays as it was until the owned button is
// clicked.
void buy(Button& yes, const Skin& skin) {
    yes.destroy();
    yes.state().zombiecoins -= skin.price;
    yes.play(Sound::chiching);
    yes.state().u_skin[skin.number] = 1;
    yes.writevars();
}

// Number 0 is the survivor, who is free and so has just this button. The choice is saved at once.
void add_choice(Kinds& kinds, Kind kind, Sprite picture, int number) {
    kinds.add<Button>(kind, button_traits(picture), ButtonRule{.lock = Lock::at_mouse_click},
                      [number](Button& button) {
                          button.state().playerskin = number;
                          button.writevars();
                      });
}

} // namespace

void add_skin_shop(Kinds& kinds) {
    add_choice(kinds, Kind::obj_skin0_u, Sprite::obj_skin0_u, 0);
    // The row is handed on by pointer and captured by reference, which works because `skins` has
    // static storage. A local copy of the row would dangle as soon as the loop moved on.
    for (const Skin& skin : skins) {
        kinds.add<LockedSkin>(skin.locked, skin.offer().button_traits(skin.locked_picture), &skin);
        add_choice(kinds, skin.owned, skin.owned_picture, skin.number);
        add_dialog(kinds,
                   question(skin.question, purchase_question, [&skin](Button& yes) { buy(yes, skin); }));
    }
    kinds.add<ChoiceMarker>(Kind::check_skin, {.sprite = Sprite::check_skin, .depth = Depth::label});
}

} // namespace murk
