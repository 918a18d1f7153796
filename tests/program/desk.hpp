#pragma once

#include "support/test.hpp"

#include <sys/types.h>

#include <array>
#include <csignal>

namespace murk {

class SdlWindow;

/// A child process, which is killed if it is still running at the end.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Its exit code, or -1 if a signal ended it.
    int wait();
    int terminate(int signal = SIGTERM);
    /// Without waiting; if it has, `wait` returns at once.
    [[nodiscard]] bool has_ended();

private:
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// A picture as it looks from afar: the mean blue, green and red of each cell of a grid.
struct Impression {
    /// The grid that tells one screen from another.
    static constexpr int coarse_columns = 32;
    static constexpr int coarse_rows = 18;

    int columns = coarse_columns;
    int rows = coarse_rows;
    std::vector<double> values = std::vector<double>(std::size_t{3} * coarse_columns * coarse_rows);

    /// Of each colour of each cell, from 0 to 255.
    [[nodiscard]] double difference_from(const Impression& other) const;
    /// Of any colour of any cell, from 0 to 255.
    [[nodiscard]] double largest_difference_from(const Impression& other) const;

private:
    [[nodiscard]] std::vector<double> differences_from(const Impression& other) const;
};

/// A picture as the real renderer draws it.
struct Pixels {
    int width = 0;
    std::vector<std::array<int, 3>> colours;
};

/// Drawn at its own size by the window's renderer.
[[nodiscard]] Pixels drawn(SdlWindow& window, const DrawList& list);
[[nodiscard]] Impression impression_of(SdlWindow& window, const DrawList& list,
                                       int columns = Impression::coarse_columns,
                                       int rows = Impression::coarse_rows);

/// A virtual screen with a mouse and a keyboard, and an empty save area.
class Desk {
public:
    Desk();
    ~Desk();

    [[nodiscard]] std::string save_folder() const { return folder_.path() + "/murkvandel"; }
    /// The test's own window on that screen.
    [[nodiscard]] SdlWindow& window() { return *easel_; }
    [[nodiscard]] std::vector<std::string> game_command(const std::string& program = MURK_PROGRAM) const;
    /// To run as that user: a copy of the game where the build lies out of its reach.
    [[nodiscard]] std::vector<std::string> game_command(const Unprivileged& player);

    /// Waits until the screen looks as the headless game does; throws if it never comes to.
    void wait_to_see(
        Play& expected, const std::string& what, const std::function<void()>& meanwhile = [] {});
    /// Waits until the screen looks as that picture.
    void wait_to_see(
        const DrawList& expected, const std::string& what, const std::function<void()>& meanwhile = [] {});
    void wait_until(const std::function<bool()>& done, const std::string& what);
    /// Whether the screen looks as the headless game does now.
    [[nodiscard]] bool shows(Play& expected) const;
    [[nodiscard]] bool shows(const DrawList& expected) const;

    /// The picture in a window of its own size in the middle of the screen, as the game opens before it
    /// fills the screen.
    [[nodiscard]] static DrawList in_a_window(const DrawList& picture);

    /// Clicks a place of the headless game's room, on the screen and in that game as well.
    void click(Play& mirror, Vec place);
    void click(Play& mirror, Kind button) { click(mirror, mirror.place_of(button)); }
    void xdotool(std::vector<std::string> arguments);

private:
    [[nodiscard]] Impression look() const;

    ScratchFolder folder_;
    std::optional<ScratchFolder>
        reachable_; ///< Where another user finds a copy of the game, if it needs one.
    std::optional<Process> server_;
    std::unique_ptr<SdlWindow> easel_;
};

} // namespace murk
