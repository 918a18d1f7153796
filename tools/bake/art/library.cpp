/*
 * Loads the .svg files below a folder and indexes what they declare by name. The constructor goes
 * over the files twice: first for constants, parts and definitions, then for sprites, so a sprite
 * may use a constant from a file that sorts after its own. The stored nodes point into documents_,
 * and the sprites' scopes point to constants_, so both must stay in place as long as the library
 * is used. Errors are rethrown with the file's path in front.
 */
#include "library.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// emplace leaves an existing entry alone and reports it, so a second definition is an error
// instead of a silent replacement.
template <class Value>
void add_once(std::map<std::string, Value>& map, const std::string& name, Value value) {
    if (!map.emplace(name, std::move(value)).second) throw std::runtime_error{name + " is defined twice"};
}

Area read_area(std::istream& words) {
    Area area;
    if (!(words >> area.left >> area.top >> area.width >> area.height))
        throw std::runtime_error{"a box is: left top width height"};
    return area;
}

// Needs sprite.box to be set, as an absent mask means the whole box. "circle 10 2 3" is radius 10
// round (2, 3) and becomes left -8, top -7, width and height 20; without a centre it lies round
// the origin. "none" leaves the area at zero.
void read_mask(SpriteSource& sprite, const std::string& text) {
    std::istringstream words{text};
    words >> sprite.mask_form;
    if (text.empty()) {
        sprite.mask_form = "box";
        sprite.mask = sprite.box;
    } else if (sprite.mask_form == "box") {
        sprite.mask = read_area(words);
    } else if (double radius = 0, x = 0, y = 0; sprite.mask_form == "circle" && words >> radius) {
        words >> x >> y;
        sprite.mask = {x - radius, y - radius, 2 * radius, 2 * radius};
    } else if (sprite.mask_form != "none") {
        throw std::runtime_error{sprite.name + " has an unknown mask: " + text};
    }
}

// Each attribute goes through the scope first, so the members of a family can differ in name, box
// or any other value read here. A box is required: the empty fallback makes read_area throw.
SpriteSource read_sprite(pugi::xml_node node, const Scope& scope, const std::string& file_atlas) {
    const auto attribute = [&](const char* name, const char* fallback) {
        return scope.fill_in(node.attribute(name).as_string(fallback));
    };
    SpriteSource sprite;
    sprite.name = attribute("name", "");
    sprite.opaque = attribute("opaque", "no") == "yes";
    // An opaque sprite goes to an atlas of its own name, whatever its atlas attribute says.
    sprite.atlas = sprite.opaque ? sprite.name : attribute("atlas", file_atlas.c_str());
    std::istringstream box{attribute("box", "")};
    sprite.box = read_area(box);
    read_mask(sprite, attribute("mask", ""));
    sprite.frames = std::stoi(attribute("frames", "1"));
    // The sprite's own density wins, then the one on the file's root element, then 1.
    sprite.density =
        std::stod(attribute("density", node.root().first_child().attribute("m:density").as_string("1")));
    sprite.drawing = node;
    // Copies the values of this scope, but the link to the outer scope remains a pointer to the
    // library's constants.
    sprite.parameters = scope;
    return sprite;
}

std::vector<std::filesystem::path> list_sources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder})
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which file's constant wins when two set the
    // same name: the later one.
    std::ranges::sort(files);
    return files;
}

template <class Work>
void blaming(const std::filesystem::path& file, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error{file.string() + ": " + error.what()};
    }
}

} // namespace

Library::Library(const std::filesystem::path& folder) {
    const auto files = list_sources(folder);
    for (const auto& file : files)
        blaming(file, [&] {
            // A deque leaves its earlier documents in place as it grows, so nodes already stored
            // stay valid.
            const auto result = documents_.emplace_back().load_file(file.c_str());
            if (!result)
                throw std::runtime_error{result.description() +
                                         (" at byte " + std::to_string(result.offset))};
            read_shared(documents_.back().first_child());
        });

    // Documents were added in the order of files, so the iterator advances in step with the loop.
    auto document = documents_.begin();
    for (const auto& file : files)
        blaming(file, [&] {
            const auto root = (document++)->first_child();
            // The fallback atlas for monsters/bat.svg is monsters-bat.
            const auto own_atlas = file.parent_path().filename().string() + '-' + file.stem().string();
            read_sprites(root, Scope{&constants_}, root.attribute("m:atlas").as_string(own_atlas.c_str()));
        });
}

void Library::read_shared(pugi::xml_node root) {
    for (const auto let : root.children("m:let"))
        for (const auto constant : let.attributes())
            constants_.set(constant.name(), constant.value());
    for (const auto rule : root.children("m:one-page"))
        one_page_atlases_.insert(rule.attribute("atlas").value());
    for (const auto part : root.children("m:part"))
        add_once(parts_, part.attribute("name").value(), part);
    for (const auto defs : root.children("defs"))
        for (const auto definition : defs.children())
            add_once(definitions_, definition.attribute("id").value(), definition);
}

void Library::read_sprites(pugi::xml_node parent, const Scope& scope, const std::string& atlas) {
    for (const auto node : parent.children("m:sprite")) {
        auto sprite = read_sprite(node, scope, atlas);
        // Copied out because the sprite is moved from in the same call that needs its name.
        const auto name = sprite.name;
        add_once(sprites_, name, std::move(sprite));
    }
    // Reads the family's content once for each member. Families nest: 2 members outside and 3
    // inside read the inner sprites 6 times, so their names must use the parameters or add_once
    // throws.
    for (const auto family : parent.children("m:family"))
        for (const auto member : family.children("m:member")) {
            Scope member_scope = scope;
            // Filled in one by one, so an attribute can use those before it: with size="2",
            // width="{size*3}" becomes 6.
            for (const auto parameter : member.attributes())
                member_scope.set(parameter.name(), member_scope.fill_in(parameter.value()));
            read_sprites(family, member_scope, atlas);
        }
}

pugi::xml_node Library::part(const std::string& name) const {
    const auto found = parts_.find(name);
    if (found == parts_.end()) throw std::runtime_error{"there is no part " + name};
    return found->second;
}

pugi::xml_node Library::definition(const std::string& id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? pugi::xml_node{} : found->second;
}

} // namespace bake
