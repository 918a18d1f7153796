/*
 * Supplies what the tests lean on beside the game itself: readable names in failure messages,
 * scratch folders that vanish even when a test run is killed, plain file access, and a way to run
 * programs without root's rights. ScratchFolder pairs each folder with a small shell process that
 * waits on a pipe, and Unprivileged does nothing unless the tests run as root.
 */
#include "support/test.hpp"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace murk {

// Names are looked up by index, so the table must keep the order of the enumeration.
std::ostream& operator<<(std::ostream& out, Kind kind) {
    return out << kind_names()[index_of(kind)];
}

std::ostream& operator<<(std::ostream& out, Room room) {
    return out << room_names()[index_of(room)];
}

std::ostream& operator<<(std::ostream& out, Sprite sprite) {
    return out << sprite_table()[index_of(sprite)].name;
}

std::ostream& operator<<(std::ostream& out, Sound sound) {
    return out << sound_table()[index_of(sound)].name;
}

std::ostream& operator<<(std::ostream& out, Device device) {
    return out << (device == Device::windows ? "windows" : device == Device::ios ? "ios" : "android");
}

std::ostream& operator<<(std::ostream& out, Vec point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

testing::Matcher<Vec> is_near(Vec expected, double within) {
    return testing::FieldsAre(testing::DoubleNear(expected.x, within),
                              testing::DoubleNear(expected.y, within));
}

ScratchFolder::ScratchFolder() : path_{testing::TempDir() + "murkvandel-XXXXXX"} {
    // mkdtemp writes the name it chose over the six X's in place, so `path_` is the real folder
    // from here on.
    if (::mkdtemp(path_.data()) == nullptr) throw std::runtime_error{"cannot make " + path_};
    // The sweeper reads a line from the pipe, and meets its end instead when the tests end, however they
    // end, for the kernel then closes what they held. It gives what the tests started, which the kernel
    // ends with them, a second to go before it removes the folder, and stands in a group of its own, out
    // of reach of the interrupt that a terminal sends them.
    int pipe[2]{};
    // Close-on-exec keeps the writing end out of programs that the tests start; one that inherited
    // it would hold the pipe open and delay the sweeper.
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error{"cannot watch " + path_};
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipe[0], STDIN_FILENO);
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // A line makes `read` succeed and nothing more happens; the end of the pipe makes it fail, and
    // the folder is removed.
    std::string sweep = R"(read -r tidied || { sleep 1; rm -rf -- "$0"; })";
    std::string shell = "sh";
    std::string option = "-c";
    // The argument after the script becomes its `$0`, so the path is passed as data and never
    // parsed as shell text.
    char* arguments[]{shell.data(), option.data(), sweep.data(), path_.data(), nullptr};
    const int failed = ::posix_spawnp(&sweeper_, "sh", &actions, &attributes, arguments, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    ::close(pipe[0]);
    // Held open for the life of the object: closing it without writing a line first would set off
    // the sweep.
    tidied_ = pipe[1];
    if (failed != 0) {
        ::close(tidied_);
        // The folder is still empty, so a plain remove is enough.
        std::filesystem::remove(path_);
        throw std::runtime_error{"cannot watch " + path_};
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // A destructor must not throw, so a failure ends up in the error code.
    std::filesystem::remove_all(path_, ignored);
    // Only after the folder is dealt with is the sweeper told to stand down; waiting for it then
    // leaves no zombie process.
    std::ignore = ::write(tidied_, "\n", 1);
    ::close(tidied_);
    ::waitpid(sweeper_, nullptr, 0);
}

// A file that cannot be opened reads as empty text, so this does not tell a missing file from an
// empty one.
std::string read_file(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream{path, std::ios::binary}.rdbuf();
    return text.str();
}

void write_file(const std::string& path, std::string_view text) {
    std::ofstream{path, std::ios::binary} << text;
}

// A set, because a directory is listed in no fixed order; subfolders are named but not entered.
std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{folder})
        names.insert(entry.path().filename().string());
    return names;
}

FileContent FolderFiles::read(std::string_view name) {
    const auto path = folder_ + '/' + std::string{name};
    std::error_code error;
    // Missing and unreadable are kept apart, for a save file that exists but cannot be read must
    // not be overwritten.
    if (!std::filesystem::exists(path, error)) return {FileContent::Status::missing};
    std::ifstream file{path, std::ios::binary};
    if (!file) return {FileContent::Status::unreadable};
    std::ostringstream text;
    text << file.rdbuf();
    return {FileContent::Status::read, text.str()};
}

bool FolderFiles::write(std::string_view name, std::string_view text) {
    std::ofstream file{folder_ + '/' + std::string{name}, std::ios::binary};
    return static_cast<bool>(file << text);
}

// Without root `nobody_` stays empty; take() then changes nothing, become() succeeds at once and
// command() returns its argument as it came.
Unprivileged::Unprivileged() {
    if (::geteuid() != 0) return;
    const passwd* const nobody = ::getpwnam("nobody");
    if (nobody == nullptr) throw std::runtime_error{"there is no user nobody"};
    nobody_.emplace(nobody->pw_uid, nobody->pw_gid);
}

void Unprivileged::take(const std::string& path) const {
    // lchown changes a symbolic link itself and not what it points to.
    if (nobody_ && ::lchown(path.c_str(), nobody_->first, nobody_->second) != 0)
        throw std::runtime_error{"cannot hand " + path + " to nobody"};
}

// The order matters: groups and group id need root's rights, which setuid gives up. There is no
// way back, so this belongs in a child process.
bool Unprivileged::become() const {
    return !nobody_ ||
           (::setgroups(0, nullptr) == 0 && ::setgid(nobody_->second) == 0 && ::setuid(nobody_->first) == 0);
}

bool Unprivileged::can_run(const std::string& program) const {
    // The question is asked in a forked copy, which may give up its rights for good, and the
    // answer comes back as its exit status.
    const pid_t copy = ::fork();
    if (copy == 0) ::_exit(become() && ::access(program.c_str(), X_OK) == 0 ? 0 : 1);
    int status = 0;
    ::waitpid(copy, &status, 0);
    // A copy that was ended by a signal counts as a no.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// As root, a command of one word becomes `setpriv`, its four options and then that word; otherwise
// it stays as it is.
std::vector<std::string> Unprivileged::command(std::vector<std::string> command) const {
    if (nobody_)
        // Keeping the signal that a parent's end sends it, which a change of user would clear.
        command.insert(command.begin(),
                       {"setpriv", "--reuid=" + std::to_string(nobody_->first),
                        "--regid=" + std::to_string(nobody_->second), "--clear-groups", "--pdeathsig=keep"});
    return command;
}

} // namespace murk
