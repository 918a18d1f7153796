// What a test starts ends with it, however it ends: a test that is killed leaves no X server or game
// running on a developer's machine.

#include "program/desk.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>
#include <thread>

namespace murk {
namespace {

/// The processes that this one started, by number, with the name of the program that each runs.
std::map<pid_t, std::string> children_of(pid_t parent) {
    const auto folder = "/proc/" + std::to_string(parent);
    std::ifstream numbers{folder + "/task/" + std::to_string(parent) + "/children"};
    std::map<pid_t, std::string> children;
    for (pid_t child = 0; numbers >> child;) {
        std::string name;
        std::getline(std::ifstream{"/proc/" + std::to_string(child) + "/comm"}, name);
        children.emplace(child, name);
    }
    return children;
}

TEST(LongDesk, TheServerAndTheGameOfATestThatIsKilledEndWithinSeconds) {
    using namespace std::chrono_literals;
    // What the killed test leaves is handed to this process, which can then tell when each one ends.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const pid_t test = ::fork();
    if (test == 0) {
        try {
            const Desk desk;
            const Process game{desk.game_command()};
            for (;;)
                ::pause();
        } catch (...) {
            ::_exit(1);
        }
    }
    ASSERT_GT(test, 0);

    // The names are the programs' own once each has been started.
    std::map<pid_t, std::string> started;
    const auto has_started = [&] {
        const auto names = started | std::views::values;
        return std::ranges::count(names, "Xvfb") == 1 && std::ranges::count(names, "murkvandel") == 1;
    };
    for (int tries = 0; tries < 1500 && !has_started() && ::waitpid(test, nullptr, WNOHANG) == 0; ++tries) {
        std::this_thread::sleep_for(50ms);
        started = children_of(test);
    }
    ::kill(test, SIGKILL);
    ::waitpid(test, nullptr, 0);
    EXPECT_TRUE(has_started()) << "the test did not start its server and its game";

    // Its scratch folder's sweeper goes a second later, and is waited for at the end.
    std::map<pid_t, std::string> running = started;
    std::erase_if(running,
                  [](const auto& child) { return child.second != "Xvfb" && child.second != "murkvandel"; });
    for (int tries = 0; tries < 200 && !running.empty(); ++tries) {
        std::this_thread::sleep_for(50ms);
        std::erase_if(running, [](const auto& child) {
            return ::waitpid(child.first, nullptr, WNOHANG) == child.first;
        });
    }
    for (const auto& [child, name] : running) {
        ADD_FAILURE() << name << " is still running ten seconds after its test was killed";
        ::kill(child, SIGKILL);
    }
    for (const auto& child : started | std::views::keys)
        ::waitpid(child, nullptr, 0);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

} // namespace
} // namespace murk
