/*
 * Keeps the saved values in one section of a settings file and guards them against failing reads
 * and writes. Reading parses the text into stored_, and saving writes back only the keys that
 * differ. Values that have not reached the file wait in unsaved_, and load prefers them to
 * stored_. While saving is on hold, the latest values wait in held_ until release stores them
 * once.
 */
#include "shell/save_file.hpp"

#include "platform/frame/reals.hpp"
#include "platform/ports/files.hpp"

#include <utility>

namespace murk {
namespace {

constexpr std::string_view section = "Settings";

// Ties a key to a member, so one loop can serve reading and writing. The key is what stands in the
// file and may differ from the member, as zombiebuckz does; changing it would orphan the value in
// existing saves.
struct Field {
    std::string_view key;
    double Saved::*value;
};

constexpr Field before_achievements[]{
    {"achxp", &Saved::achxp},
    {"playerskin", &Saved::playerskin},
    {"finishtutorial", &Saved::finishtutorial},
    {"firstgame", &Saved::firstgame},
    {"firstgun", &Saved::firstgun},
    {"firstpause", &Saved::firstpause},
    {"highscorez", &Saved::highscorez},
    {"corneredyes", &Saved::corneredyes},
    {"highscorez2", &Saved::highscorez2},
    {"highscorez3", &Saved::highscorez3},
    {"soundcontrolz", &Saved::soundcontrolz},
    {"musiccontrolz", &Saved::musiccontrolz},
    {"zombiebuckz", &Saved::zombiebucks},
    {"zombiecoins", &Saved::zombiecoins},
    {"statdamage", &Saved::statdamage},
    {"statspeed", &Saved::statspeed},
    {"stathealth", &Saved::stathealth},
    {"statmagnet", &Saved::statmagnet},
    {"deadzombie", &Saved::deadzombie},
    {"deaditem", &Saved::deaditem},
    {"unlockcornered", &Saved::unlockcornered},
};

constexpr Field before_skins[]{
    {"gethourface", &Saved::gethourface}, {"gethourtwit", &Saved::gethourtwit},
    {"gethourinst", &Saved::gethourinst}, {"getgoldface", &Saved::getgoldface},
    {"getgoldtwit", &Saved::getgoldtwit}, {"getgoldinst", &Saved::getgoldinst},
    {"getgoldquob", &Saved::getgoldquob},
};

/// Its text is put together only when it is needed, which for most keys in most saves it is not.
struct KeyName {
    std::string_view stem;
    // Zero means no number: {"ach", 3} reads ach3, while {"achxp"} stays achxp.
    int number = 0;

    [[nodiscard]] std::string text() const {
        return std::string{stem} + (number > 0 ? std::to_string(number) : "");
    }
};

/// Calls `visit(key, value of each record...)` for every key, in the order of the file.
template <class Visit, class... Records>
void for_each_key(Visit visit, Records&... records) {
    for (const auto& [key, value] : before_achievements)
        visit(KeyName{key}, records.*value...);
    // Numbers run from 1 to the size of the array, in the keys and in the index alike.
    for (int number = 1; number <= std::ssize(Saved{}.ach.values); ++number)
        visit(KeyName{"ach", number}, records.ach[number]...);
    for (const auto& [key, value] : before_skins)
        visit(KeyName{key}, records.*value...);
    for (int number = 1; number <= std::ssize(Saved{}.u_skin.values); ++number)
        visit(KeyName{"u_skin", number}, records.u_skin[number]...);
}

} // namespace

bool SaveFile::read() {
    auto file = files_.read(settings_file_name);
    if (file.status == FileContent::Status::unreadable) return false;
    // The same text means that ini_ and stored_ still hold, including edits not yet written.
    // Before the first read text_ is empty of any value, so even an empty file is parsed once.
    if (file.text == text_) return true;

    ini_ = Ini{file.text};
    text_ = std::move(file.text);
    // Starts from the defaults, so a key that is absent or not a number keeps its default. It also
    // clears is_complete_, which makes the next store write every key.
    stored_ = {};
    is_complete_ = true;
    for_each_key(
        [&](KeyName key, double& value) {
            const auto number = to_number(ini_.find(section, key.text()).value_or(""));
            value = number.value_or(value);
            is_complete_ &= number.has_value();
        },
        stored_);
    return true;
}

Saved SaveFile::load() {
    if (held_) return *held_;
    if (read()) {
        if (std::exchange(is_blind_, false)) unsaved_.reset();
    } else if (!text_) {
        // Nothing has ever been read, so what the file holds is unknown, and store keeps values in
        // memory only. Once a load can read the file, its values win and the unsaved ones are
        // dropped.
        is_blind_ = true;
    }
    return unsaved_.value_or(stored_);
}

void SaveFile::save(const Saved& values) {
    if (is_holding_) {
        held_ = values;
        return;
    }
    store(values);
}

void SaveFile::release() {
    is_holding_ = false;
    if (held_) store(*std::exchange(held_, std::nullopt));
}

void SaveFile::store(const Saved& values) {
    // Set before anything can fail, so that load still returns these values. If some were waiting
    // already, an earlier attempt did not finish: stored_ may equal the values while the file is
    // behind, so the comparison below must not skip the write.
    const bool is_retry = std::exchange(unsaved_, values).has_value();
    if (is_blind_ || !read()) return;
    if (is_complete_ && !is_retry && values == stored_) return unsaved_.reset();

    for_each_key(
        [&](KeyName key, double value, double stored) {
            if (value != stored || !is_complete_) ini_.set(section, key.text(), to_exact_text(value));
        },
        values, stored_);
    stored_ = values;
    is_complete_ = true;
    write();
}

void SaveFile::erase() {
    // Values on hold belong to the old progress, and release would otherwise bring them back.
    held_.reset();
    if (read()) {
        ini_.erase_section(section);
        // With the section gone every key has to be written again, even those whose value equals
        // the stored one.
        is_complete_ = false;
    }
    store({});
}

void SaveFile::write() {
    auto text = ini_.text();
    // A failed write leaves text_ and unsaved_ alone, so the next store tries again. Unchanged
    // text needs no write and counts as saved.
    if (text != text_ && !files_.write(settings_file_name, text)) return;
    text_ = std::move(text);
    unsaved_.reset();
}

} // namespace murk
