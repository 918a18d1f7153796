#include "support/test.hpp"

#include <filesystem>

namespace murk {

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
    if (::mkdtemp(path_.data()) == nullptr) throw std::runtime_error{"cannot make " + path_};
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace murk
