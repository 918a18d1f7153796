// What the shops say when they cannot sell.

#include "shell/dialog.hpp"
#include "shell/kinds.hpp"

namespace murk {
namespace {

// Runs as the notice opens. The skin menu gets the picture about coins, and any other room keeps
// the one the kind was registered with.
void name_the_missing_money(Object& notice) {
    if (notice.room() == Room::skinmenu) notice.sprite = Sprite::spr_nocoinsbutton;
}

} // namespace

// Each notice has a single answer and names no handler for it, so nothing here changes the state
// of the game. Fields that are left out, such as the sounds of ques_nobuy, keep the defaults of
// the dialog's description.
void add_notices(Kinds& kinds) {
    add_dialog(kinds, {.kind = Kind::ques_nobones,
                       .picture = Sprite::ques_nobones,
                       .answers = {{Kind::nobones_ok, Sprite::answer_ok, only_answer}},
                       .opening_sounds = {Sound::snd_zombie1, Sound::s_pistolshot, Sound::menuswish},
                       .on_open = name_the_missing_money});
    add_dialog(kinds, {.kind = Kind::ques_nobuy,
                       .picture = Sprite::ques_nobuy,
                       .answers = {{Kind::nobuy_ok, Sprite::answer_ok, {0, 64}}}});
    add_dialog(kinds, {.kind = Kind::outbones,
                       .picture = Sprite::outbones,
                       .answers = {{Kind::outbones_ok, Sprite::answer_ok, {0, 20}}},
                       .opening_sounds = {Sound::s_pistolshot, Sound::snd_zombie2}});
}

} // namespace murk
