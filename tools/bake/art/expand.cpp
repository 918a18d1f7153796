/*
 * Turns one frame of a sprite's drawing into a plain SVG text. The Expander walks the drawing,
 * carries out the m: elements and copies the rest with expressions filled in. On the way it notes
 * which ids are present and which are referred to, so that the shared definitions still lacking
 * can be copied in afterwards. Nested scopes hold the values, and a chain of callers tells what a
 * part's content stands for.
 */
#include "expand.hpp"

#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

/// Where a part was used: what its `<m:content/>` stands for.
struct Caller {
    pugi::xml_node use;
    const Scope& scope;
    // For an m:content that stands within the content handed in; null when the use is in the
    // drawing itself.
    const Caller* outer;
};

// Good for a single frame, since the ids and the count of uses belong to one document.
class Expander {
public:
    explicit Expander(const Library& library) : library_{library} {}

    void copy_children(pugi::xml_node from, pugi::xml_node to, const Scope& outer, const Caller* caller) {
        // A scope of its own, so that an m:let holds for the siblings after it and what they
        // contain, and ends with the parent.
        Scope scope{&outer};
        // Kept for each level, so an m:if nested inside another does not disturb the m:else that
        // follows the outer one.
        bool last_test_held = false;
        for (const auto node : from.children()) {
            const std::string_view tag = node.name();
            if (node.type() == pugi::node_pcdata) {
                to.append_child(pugi::node_pcdata).set_value(scope.fill_in(node.value()).c_str());
            } else if (tag == "m:let") {
                // One after another, so a later attribute can use the value of an earlier one.
                for (const auto value : node.attributes())
                    scope.set(value.name(), scope.fill_in(value.value()));
            } else if (tag == "m:if") {
                last_test_held = holds(node, scope);
                if (last_test_held) copy_children(node, to, scope, caller);
            } else if (tag == "m:else") {
                if (!last_test_held) copy_children(node, to, scope, caller);
            } else if (tag == "m:repeat") {
                repeat(node, to, scope, caller);
            } else if (tag == "m:use") {
                use_part(node, to, scope, caller);
            } else if (tag == "m:content") {
                // Content is filled in with the values of the place that wrote it, not those of
                // the part. Stepping to the outer caller keeps an m:content inside it from meaning
                // itself.
                if (caller) copy_children(caller->use, to, caller->scope, caller->outer);
            } else {
                copy_element(node, to, scope, caller);
            }
        }
    }

    /// Adds the shared definitions that the drawing refers to, and those that they refer to.
    void copy_definitions(pugi::xml_node defs, const Scope& scope) {
        // Taken out one by one, because copying a definition can add to the set. Copying also
        // records its id as present, which ends the loop even when definitions refer to each
        // other.
        while (!wanted_.empty()) {
            const auto id = wanted_.extract(wanted_.begin()).value();
            if (present_.contains(id)) continue;
            const auto definition = library_.definition(id);
            if (!definition) throw std::runtime_error{"nothing has the id " + id};
            copy_element(definition, defs, scope, nullptr);
        }
    }

private:
    static bool holds(pugi::xml_node test, const Scope& scope) {
        if (const auto word = test.attribute("word")) {
            // Spaces on both sides make whole words match: "red" is found in "blue red" but not in
            // "redwood".
            const auto words = ' ' + scope.fill_in(test.attribute("in").value()) + ' ';
            return words.find(' ' + scope.fill_in(word.value()) + ' ') != std::string::npos;
        }
        return scope.calculate(scope.fill_in(test.attribute("test").value())) != 0;
    }

    void repeat(pugi::xml_node loop, pugi::xml_node to, const Scope& outer, const Caller* caller) {
        // Worked out once, before the index exists. A count of 2.5 gives three rounds, 0 to 2;
        // zero or less gives none.
        const double count = outer.calculate(outer.fill_in(loop.attribute("count").value()));
        Scope scope{&outer};
        for (int index = 0; index < count; ++index) {
            scope.set(loop.attribute("index").as_string("i"), to_text(index));
            copy_children(loop, to, scope, caller);
        }
    }

    void use_part(pugi::xml_node use, pugi::xml_node to, const Scope& outer, const Caller* outer_caller) {
        const auto part = library_.part(outer.fill_in(use.attribute("part").value()));
        Scope scope{&outer};
        // Differs for each use, so that a part can build ids from it that do not clash when it is
        // drawn twice.
        scope.set("unique", "use" + std::to_string(++uses_));
        // Filled in from the outer scope, so a value can be passed on under its own name.
        for (const auto given : use.attributes())
            scope.set(given.name(), outer.fill_in(given.value()));
        // Defaults are the attributes after the part's name. They are filled in from the new scope
        // and can build on the values given and on defaults before them.
        for (auto fallback = part.attribute("name").next_attribute(); fallback;
             fallback = fallback.next_attribute())
            if (!use.attribute(fallback.name())) scope.set(fallback.name(), scope.fill_in(fallback.value()));

        if (const auto transform = use.attribute("transform")) {
            // Only the local handle moves to the group; the caller goes on adding to its own
            // element.
            to = to.append_child("g");
            to.append_attribute("transform") = outer.fill_in(transform.value()).c_str();
        }
        // Lives as long as this call, which is enough because the content is copied within it.
        const Caller caller{use, outer, outer_caller};
        copy_children(part, to, scope, &caller);
    }

    void copy_element(pugi::xml_node from, pugi::xml_node parent, const Scope& scope, const Caller* caller) {
        const std::string tag = from.name();
        // Catches a misspelt m: element, which would otherwise end up in the SVG.
        if (tag.starts_with("m:")) throw std::runtime_error{'<' + tag + "> cannot stand in a drawing"};
        auto to = parent.append_child(from.name());
        for (const auto attribute : from.attributes()) {
            const auto value = scope.fill_in(attribute.value());
            to.append_attribute(attribute.name()) = value.c_str();
            // Noted after filling in, as ids and references can themselves contain expressions.
            note_ids(attribute.name(), value);
        }
        copy_children(from, to, scope, caller);
    }

    // Both forms are cut down to the bare id: "#glow" loses one character, and "url(#glow)" has
    // its ")" at 9, so 9 - 5 = 4 characters from position 5 give "glow".
    void note_ids(std::string_view attribute, const std::string& value) {
        if (attribute == "id") present_.insert(value);
        if (attribute == "href") wanted_.insert(value.substr(1));
        if (value.starts_with("url(#")) wanted_.insert(value.substr(5, value.find(')') - 5));
    }

    const Library& library_;
    int uses_ = 0;
    std::set<std::string> wanted_;
    std::set<std::string> present_;
};

} // namespace

std::string expand(const Library& library, const SpriteSource& sprite, int frame) {
    Scope scope{&sprite.parameters};
    scope.set("frame", to_text(frame));
    scope.set("frames", to_text(sprite.frames));
    // Runs from 0 to just short of 1: frame 3 of 4 gives 0.75. The last frame does not repeat the
    // first in a loop.
    scope.set("t", to_text(static_cast<double>(frame) / sprite.frames));

    pugi::xml_document document;
    auto svg = document.append_child("svg");
    const auto& [left, top, width, height] = sprite.box;
    const auto view_box = to_text(left) + ' ' + to_text(top) + ' ' + to_text(width) + ' ' + to_text(height);
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") = view_box.c_str();
    // Lets the drawing stretch to a size in whole pixels, whose proportions can differ slightly
    // from those of the box.
    svg.append_attribute("preserveAspectRatio") = "none";
    svg.append_attribute("font-family") = "League Spartan";
    svg.append_attribute("font-weight") = "800";
    // Placed before the drawing but filled after it, when the references are known.
    const auto defs = svg.append_child("defs");

    Expander expander{library};
    expander.copy_children(sprite.drawing, svg, scope, nullptr);
    expander.copy_definitions(defs, scope);

    std::ostringstream text;
    // Written without indentation, which would add white space between the elements.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace bake
