#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace murk {

/// The text of an INI file, which can be edited without disturbing its other lines.
/// Any text is accepted: a line that makes no sense is kept and passed over.
class Ini {
public:
    explicit Ini(std::string_view text = {});

    /// The first such key's value, without the blanks and quotation marks round it.
    [[nodiscard]] std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    /// In its place if the key is there; otherwise after the section's last key.
    void set(std::string_view section, std::string_view key, std::string_view value);
    void erase_section(std::string_view section);
    [[nodiscard]] std::string text() const;

private:
    struct Line {
        std::string text;
        std::string key; ///< Empty unless the line is `key=value`.
    };

    struct Section {
        std::string name;
        std::vector<Line> lines; ///< Its heading first; what precedes all headings has none.
    };

    std::vector<Section> sections_;
};

} // namespace murk
