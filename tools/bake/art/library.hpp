#pragma once

#include "scope.hpp"

#include <pugixml.hpp>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// A rectangle in a sprite's own units, measured from its origin.
struct Area {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct SpriteSource {
    std::string name;
    std::string atlas;
    Area box;
    std::string mask_form; ///< "none", "box" or "circle".
    Area mask;
    int frames = 1;
    double density = 1; ///< Pixels per unit.
    bool opaque = false;
    pugi::xml_node drawing;
    Scope parameters;
};

/// Every drawing under one folder. Parts, definitions and constants are shared by all its files.
class Library {
public:
    explicit Library(const std::filesystem::path& folder);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    [[nodiscard]] const std::map<std::string, SpriteSource>& sprites() const { return sprites_; }
    [[nodiscard]] bool is_on_one_page(const std::string& atlas) const {
        return one_page_atlases_.contains(atlas);
    }
    [[nodiscard]] pugi::xml_node part(const std::string& name) const;
    /// The element of a `<defs>` with this id, or a null node.
    [[nodiscard]] pugi::xml_node definition(const std::string& id) const;

private:
    void read_shared(pugi::xml_node root);
    void read_sprites(pugi::xml_node parent, const Scope& scope, const std::string& atlas);

    std::deque<pugi::xml_document> documents_;
    Scope constants_;
    std::set<std::string> one_page_atlases_;
    std::map<std::string, pugi::xml_node> parts_;
    std::map<std::string, pugi::xml_node> definitions_;
    std::map<std::string, SpriteSource> sprites_;
};

} // namespace bake
