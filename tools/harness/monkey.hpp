#pragma once

#include "harness/autopilot.hpp"

namespace murk {

/// Works every control at random, and answers at random whatever the game asks of the world outside.
/// It keeps to a few of its habits for a while and then to others: with all of them at once, it would
/// leave every room before anything had happened there.
class Monkey {
public:
    Monkey(Play& play, std::uint64_t seed) : play_{play}, random_{seed} {}

    void play_frame();
    /// Plays the run in earnest for that long.
    void fight_for(int frames);
    /// Lets go of everything, and then plays soberly until it is in another room or has left
    /// the game. Throws if it never is.
    void find_way_out(const std::function<void()>& after_frame);

private:
    struct Habit {
        void (Monkey::*act)();
        int one_in; ///< Frames
    };

    void change_mood();
    void answer_the_game();

    void click_button();
    void click_two_buttons();
    void touch_anywhere();
    void press_key();
    void type();
    void press_pad();
    void push_stick();
    void replug_pad();
    void steer_to_button();
    void fight();

    [[nodiscard]] Hands usual_hands() const;
    [[nodiscard]] std::optional<Vec> next_door(int frame) const;
    [[nodiscard]] std::optional<Vec> some_button();
    [[nodiscard]] Vec anywhere();
    void click(Vec place);
    void let_go();

    Play& play_;
    Random random_;
    std::optional<Autopilot> pilot_;
    std::vector<Habit> habits_;
    int frames_of_mood_ = 0;
    std::optional<Vec> cursor_goal_;
    std::size_t requests_answered_ = 0;
};

} // namespace murk
