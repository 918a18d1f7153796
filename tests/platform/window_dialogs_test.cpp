/*
 * Plays a user in front of WindowDialogs, with scripted touches and keys in place of a window.
 * Blocking dialogs call back once a frame, and the fixture answers with the next deed from a
 * queue. Dialogs that do not block are run through game_frame(), where the dialogs see the events
 * first and the game's Input gets what they leave.
 */
#include "platform/standin/window_dialogs.hpp"
#include "support/test.hpp"

#include <deque>

namespace murk {
namespace {

using enum TouchEvent::Change;

struct WindowDialogsTest : testing::Test {
    /// The middle of a label on the open dialog, as a share of the screen.
    Vec place_of(std::string_view label) const {
        // Throws if no dialog is open, so a label can be looked up only while its dialog is shown.
        const DrawList picture = dialogs.picture().value();
        for (const auto& command : picture.commands)
            if (const auto* text = std::get_if<DrawText>(&command); text && text->text == label)
                return {text->at.x / picture.view.right, (text->at.y + 20) / picture.view.bottom};
        throw std::runtime_error{"no such label"};
    }
    void click(std::string_view label) {
        controls.script = {TouchEvent{0, down, place_of(label)}, TouchEvent{0, up, place_of(label)}};
    }
    const Input& game_frame() {
        std::vector<InputEvent> events;
        dialogs.poll(events);
        game_input.begin_frame(events);
        return game_input;
    }

    ScriptedControls controls;
    Input game_input;
    std::deque<std::function<void()>> player; ///< One deed for each frame of a blocking dialog.
    int idle_frames = 0;
    // Returning false tells the dialog that the window is closed. With no deeds left, nine idle
    // frames pass and the tenth ends it, so a dialog that nobody answers cannot hang the test.
    // Declared last, since the callback uses the members above.
    WindowDialogs dialogs{controls, Font::small, [this] {
                              if (player.empty()) return ++idle_frames < 10;
                              player.front()();
                              player.pop_front();
                              return true;
                          }};
};

TEST_F(WindowDialogsTest, APromptTakesTypingAndACancelledOneItsDefault) {
    player = {[&] {
        // The last letter takes two bytes in UTF-8, and one backspace must remove it whole.
        controls.script = {TextEvent{"Zo\u00EB\u00E9"}, KeyEvent{Key::backspace, true},
                           KeyEvent{Key::enter, true}};
    }};
    EXPECT_EQ(dialogs.prompt("Name?", "Player"), "Zo\u00EB");

    // The click is made inside a deed because "Cancel" has no place until the prompt is open.
    player = {[&] { controls.script = {TextEvent{"x"}}; }, [&] { click("Cancel"); }};
    EXPECT_EQ(dialogs.prompt("Name?", "Player"), "Player");
}

TEST_F(WindowDialogsTest, TheClickThatOpensAQuestionDoesNotAnswerItNorStayHeld) {
    controls.script = {TouchEvent{0, down, {}}};
    ASSERT_TRUE(game_frame().mouse().held);
    // The finger went down before the question opened, so lifting it over "No" must not count as a
    // click; only the full click on "Yes" in the next frame answers.
    player = {[&] { controls.script = {TouchEvent{0, up, place_of("No")}}; }, [&] { click("Yes"); }};
    EXPECT_TRUE(dialogs.confirm("Sure?"));

    // The dialog took the release, so the game must be told separately that nothing is held, and
    // its pointer lies off the screen, which spans 0 to 1.
    const Touch& mouse = game_frame().mouse();
    EXPECT_FALSE(mouse.held);
    EXPECT_FALSE((Rect{0, 0, 1, 1}.contains(mouse.place)));
}

TEST_F(WindowDialogsTest, ClosingTheWindowEndsABlockingDialog) {
    // No deed is queued, so the idle frames run out and the closed window counts as a no.
    EXPECT_FALSE(dialogs.confirm("Sure?"));
    EXPECT_FALSE(dialogs.picture());
}

TEST_F(WindowDialogsTest, ANoticeKeepsItsClickFromTheGame) {
    dialogs.notify("Well done");
    // Looked up before the click, as the notice and its label are gone afterwards.
    const Vec ok = place_of("OK");
    click("OK");
    EXPECT_FALSE(game_frame().mouse().pressed);
    EXPECT_FALSE(game_frame().mouse().released);
    EXPECT_FALSE(dialogs.picture());
    EXPECT_EQ(game_input.mouse().place, ok) << "or the game's cursor would be out of sight";
}

} // namespace
} // namespace murk
