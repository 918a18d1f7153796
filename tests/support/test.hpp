#pragma once

#include "harness/play.hpp"

#include <gmock/gmock.h>

#include <iosfwd>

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

/// A folder that is empty at first and gone afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace murk
