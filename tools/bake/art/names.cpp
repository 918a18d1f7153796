#include "names.hpp"

#include <fstream>
#include <sstream>

namespace bake {
namespace {

constexpr const char* banner = "// Generated from assets/art. Do not edit.\n";

void write_if_changed(const std::filesystem::path& file, const std::string& text) {
    std::ostringstream old;
    old << std::ifstream{file}.rdbuf();
    if (old.str() != text) std::ofstream{file} << text;
}

std::string as_rect(const Area& area) {
    return '{' + to_text(area.left) + ", " + to_text(area.top) + ", " + to_text(area.left + area.width) +
           ", " + to_text(area.top + area.height) + '}';
}

} // namespace

void write_names(const Library& library, const std::filesystem::path& folder) {
    std::ostringstream header;
    header << banner << "#pragma once\n\n#include \"platform/ports/sprite_info.hpp\"\n\n#include <span>\n\n"
           << "namespace murk {\n\nenum class Sprite : std::uint16_t {\n    none,\n";
    std::ostringstream table;
    table << banner << "#include \"catalog/sprite.hpp\"\n\nnamespace murk {\n\n"
          << "std::span<const SpriteInfo> sprite_table() {\n    static constexpr SpriteInfo table[]{\n"
          << "        {\"none\", 1, {}, MaskForm::none, {}},\n";

    for (const auto& [name, sprite] : library.sprites()) {
        header << "    " << name << ",\n";
        table << "        {\"" << name << "\", " << sprite.frames << ", " << as_rect(sprite.box)
              << ", MaskForm::" << sprite.mask_form << ", " << as_rect(sprite.mask) << "},\n";
    }
    header << "};\n\nstd::span<const SpriteInfo> sprite_table();\n\n} // namespace murk\n";
    table << "    };\n    return table;\n}\n\n} // namespace murk\n";

    std::filesystem::create_directories(folder);
    write_if_changed(folder / "sprite.hpp", header.str());
    write_if_changed(folder / "sprite_table.cpp", table.str());
}

} // namespace bake
