#pragma once

#include "harness/play.hpp"
#include "platform/ports/files.hpp"

#include <gmock/gmock.h>
#include <sys/types.h>

#include <iosfwd>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace murk {

inline constexpr Device all_devices[]{Device::windows, Device::ios, Device::android};

// So that a failure, or a SCOPED_TRACE(testing::Message{} << ...), gives names rather than bytes.
std::ostream& operator<<(std::ostream& out, Kind kind);
std::ostream& operator<<(std::ostream& out, Room room);
std::ostream& operator<<(std::ostream& out, Sprite sprite);
std::ostream& operator<<(std::ostream& out, Sound sound);
std::ostream& operator<<(std::ostream& out, Device device);
std::ostream& operator<<(std::ostream& out, Vec point);

/// For EXPECT_THAT on a Vec.
[[nodiscard]] testing::Matcher<Vec> is_near(Vec expected, double within = 0.01);

/// A folder that is empty at first and gone afterwards, even if the tests end without tidying up, as a crash
/// or a kill ends them.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
    /// A process that removes the folder unless it is told, before the tests end, that they have.
    pid_t sweeper_ = 0;
    int tidied_ = -1; ///< Told through this pipe.
};

[[nodiscard]] std::string read_file(const std::string& path);
void write_file(const std::string& path, std::string_view text);
/// The names of what stands in the folder.
[[nodiscard]] std::set<std::string> names_in(const std::string& folder);

/// The files of a folder, by name and without a lock: how a test looks into a save folder that the
/// program under test holds, or sets one up before it starts.
class FolderFiles final : public Files {
public:
    explicit FolderFiles(std::string folder) : folder_{std::move(folder)} {}

    [[nodiscard]] FileContent read(std::string_view name) override;
    [[nodiscard]] bool write(std::string_view name, std::string_view text) override;

private:
    std::string folder_;
};

/// Someone whom the modes of files bind, as they do not bind root: where the tests run as root, that
/// is nobody, who is handed what it needs; elsewhere, the tests' own user.
class Unprivileged {
public:
    Unprivileged();

    /// Makes it the owner of the file or folder.
    void take(const std::string& path) const;
    /// Turns the present process into it; false if that fails.
    [[nodiscard]] bool become() const;
    /// Whether it may run the program.
    [[nodiscard]] bool can_run(const std::string& program) const;
    /// The command, to run as it.
    [[nodiscard]] std::vector<std::string> command(std::vector<std::string> command) const;

private:
    std::optional<std::pair<uid_t, gid_t>> nobody_;
};

} // namespace murk
