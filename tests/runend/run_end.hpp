#pragma once

#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {

inline constexpr const char* online = "[Services]\nboard_host=scores.test\n"
                                      "board_token1=aa1\nboard_token2=bb2\nboard_token3=cc3\n";

/// Ends the run with that score, and runs the frame in which the death screen opens.
inline Play& die(Play& play, double score) {
    play.state().levelscore = score;
    play.state().health = -100;
    return play.run();
}

/// From a death to the moment at which the request has gone out, by the way of the device.
inline Play& die_and_submit(Play& play, double score, const std::string& name) {
    die(play, score).run(105);
    play.host.dialogs.typed_answer = name;
    play.click(Kind::dead_highscore).run(4);
    return play.host.device == Device::windows ? play.type(name).tap(Key::other).click(Kind::submitscores)
                                               : play;
}

/// The names and scores that a board room shows, from the top, each name before its score.
inline std::vector<std::string> board_texts(Play& play) {
    std::vector<std::string> texts;
    for (const DrawCommand& command : play.world().picture().commands) {
        const auto* text = std::get_if<DrawText>(&command);
        if (text && text->pen.font == Font::font_boards && text->pen.colour == colours::white)
            texts.push_back(text->text);
    }
    return texts;
}

} // namespace murk
