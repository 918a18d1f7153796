#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace murk {

/// The calls through which a save changes the disk, each as the system makes it, with `errno` set where
/// one fails. A test stands in for them to see their order, or to end the process at any one of them.
class DiskCalls {
public:
    DiskCalls() = default;
    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;
    virtual ~DiskCalls() = default;

    /// A new file under `name` in the folder, only where nothing is yet, and never through a link; its
    /// descriptor, or -1 with `errno` set.
    [[nodiscard]] virtual int create(int folder, const std::string& name, mode_t mode) const;
    [[nodiscard]] virtual bool take_owner(int file, uid_t user, gid_t group) const;
    [[nodiscard]] virtual bool take_mode(int file, mode_t mode) const;
    [[nodiscard]] virtual bool write(int file, std::string_view text) const;
    /// Until what was written to the file, or the names made in the folder, is on the disk.
    [[nodiscard]] virtual bool sync(int descriptor) const;
    /// In one step: the file under `to` is the old or the new, whatever comes meanwhile.
    [[nodiscard]] virtual bool rename(int folder, const std::string& from, const std::string& to) const;
    virtual void remove(int folder, const std::string& name) const;
};

/// The system's own.
inline const DiskCalls system_disk_calls{};

} // namespace murk
