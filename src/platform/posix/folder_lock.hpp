#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace murk {

/// Keeps other copies of the program out of a folder for as long as it lives. The kernel lets go of
/// it when the process ends, however it ends, so a crash leaves nothing stale behind.
class FolderLock {
public:
    enum class Claim : std::uint8_t {
        held,
        held_elsewhere,
        impossible, ///< No lock can be made there, so another copy could be writing unseen.
    };

    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    [[nodiscard]] Claim claim() const { return claim_; }

private:
    std::array<int, 2> descriptors_; ///< Of the folder and of its lock file, or -1.
    Claim claim_ = Claim::impossible;
};

} // namespace murk
