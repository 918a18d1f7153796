/*
 * Turns the sprite library into atlas pages and the index that locates every frame on them. Frames
 * are expanded to SVG, rendered into a cache of raw images, grouped by atlas, packed and written.
 * Fingerprints link the stages: a frame's names its cache file, and an atlas's, made from those of
 * its frames, decides whether its last pages can stay. The old index is removed before pages are
 * touched, and the new one is written last.
 */
#include "atlases.hpp"

#include "expand.hpp"
#include "pack.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <set>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Part of the atlas fingerprint, so a new value here has the atlases concerned packed again.
constexpr float backdrop_quality = 86;
constexpr float sprite_quality = 92;

struct Frame {
    // Points into the library, which therefore has to outlive the frames.
    const SpriteSource* sprite = nullptr;
    int number = 0;
    std::string svg;
    std::string fingerprint;

    // Rounded up so that no part of the box is cut off: 10.3 units at density 2 are 20.6 pixels,
    // which makes 21.
    [[nodiscard]] int width() const {
        return static_cast<int>(std::ceil(sprite->box.width * sprite->density));
    }
    [[nodiscard]] int height() const {
        return static_cast<int>(std::ceil(sprite->box.height * sprite->density));
    }
};

struct Atlas {
    std::string name;
    bool on_one_page = false;
    // Point into the vector that expand_all returned, which must not grow or go away while atlases
    // are in use.
    std::vector<const Frame*> frames;
    std::string fingerprint;
    json index;
};

// Digits only, so that it can serve as a file name as well as a value in the index.
std::string fingerprint_of(const std::string& text) {
    return std::to_string(std::hash<std::string>{}(text));
}

template <class Item, class Work>
void for_each_in_parallel(std::vector<Item>& items, Work work) {
    // Shared by the workers: each index goes to one of them, so no item is worked on twice.
    // Declared before the futures, whose destructors wait for their threads, so that it outlives
    // its users even when an exception leaves this function.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0 when the number is unknown; one worker is the least that
    // gets the work done.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (auto index = next++; index < items.size(); index = next++)
                work(items[index]);
        });
    // get() throws again here what a worker threw, which would otherwise be lost.
    for (auto& worker : workers)
        worker.get();
}

// Puts the sprite's name before the message of an error, since the library or renderer below may
// not know whose drawing it was given.
template <class Work>
void blaming(const Frame& frame, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error{frame.sprite->name + ": " + error.what()};
    }
}

std::vector<Frame> expand_all(const Library& library) {
    std::vector<Frame> frames;
    for (const auto& [name, sprite] : library.sprites())
        for (int number = 0; number < sprite.frames; ++number)
            frames.push_back({&sprite, number, {}, {}});
    // Starts once the vector is complete, because a push_back could move the frames while workers
    // write to them.
    for_each_in_parallel(frames, [&](Frame& frame) {
        blaming(frame, [&] { frame.svg = expand(library, *frame.sprite, frame.number); });
        // The density is added because it changes the size in pixels but need not change the SVG.
        frame.fingerprint = fingerprint_of(frame.svg + to_text(frame.sprite->density));
    });
    return frames;
}

void render_missing(const std::vector<Frame>& frames, const fs::path& cache) {
    std::set<std::string> seen;
    std::vector<const Frame*> missing;
    // Frames that look alike share a fingerprint and are rendered once; this also keeps two
    // workers from writing the same cache file.
    for (const auto& frame : frames)
        if (seen.insert(frame.fingerprint).second && !fs::exists(cache / frame.fingerprint))
            missing.push_back(&frame);
    // The largest first, so that no core is left alone with a backdrop at the end.
    std::ranges::sort(missing, std::greater{}, [](auto* frame) { return frame->width() * frame->height(); });
    for_each_in_parallel(missing, [&](const Frame* frame) {
        blaming(*frame, [&] {
            write_raw(render(frame->svg, frame->width(), frame->height()), cache / frame->fingerprint);
        });
    });
}

std::vector<Atlas> group(const std::vector<Frame>& frames, const Library& library) {
    std::map<std::string, std::vector<const Frame*>> members;
    for (const auto& frame : frames)
        members[frame.sprite->atlas].push_back(&frame);

    std::vector<Atlas> atlases;
    for (auto& [name, own_frames] : members) {
        // The first frame decides for the whole atlas, so opaque sprites and others must not share
        // one. There is always a first, since a name enters the map together with a frame.
        std::string contents =
            name + to_text(own_frames.front()->sprite->opaque ? backdrop_quality : sprite_quality);
        contents += library.is_on_one_page(name) ? " on one page" : " on pages";
        // Names count too: a renamed sprite looks the same but needs a new index.
        for (const auto* frame : own_frames)
            contents += frame->sprite->name + frame->fingerprint;
        atlases.push_back(
            {name, library.is_on_one_page(name), std::move(own_frames), fingerprint_of(contents), {}});
    }
    return atlases;
}

/// Page, pixels on the page, and the area they cover in the sprite's own units.
json describe(const Frame& frame, const Image& image, Place place) {
    const Area& box = frame.sprite->box;
    // Units per pixel after the rounding, not 1 / density: a box 10.5 units wide at density 1 is
    // drawn on 11 pixels, so each covers 10.5 / 11, and all 11 together give 10.5 again.
    const double across = box.width / frame.width();
    const double down = box.height / frame.height();
    return {place.page,
            place.x,
            place.y,
            image.width,
            image.height,
            box.left + image.left * across,
            box.top + image.top * down,
            image.width * across,
            image.height * down};
}

json write_pages(const Atlas& atlas, const fs::path& cache, const fs::path& output) {
    // From fingerprint to position in images, so that equal frames are packed once and share one
    // place.
    std::map<std::string, std::size_t> image_of;
    std::vector<Image> images;
    for (const auto* frame : atlas.frames)
        if (image_of.emplace(frame->fingerprint, images.size()).second)
            images.push_back(read_raw(cache / frame->fingerprint));
    const auto packed = pack(images, atlas.on_one_page);

    const bool opaque = atlas.frames.front()->sprite->opaque;
    json index{{"opaque", opaque}, {"pages", json::array()}};
    for (const auto& page : packed.pages) {
        // Numbered by the pages listed so far: the first ends in -0, the next in -1.
        const auto file = atlas.name + '-' + std::to_string(index["pages"].size()) + ".webp";
        write_webp(page, opaque ? backdrop_quality : sprite_quality, output / file);
        index["pages"].push_back(file);
    }
    for (const auto* frame : atlas.frames) {
        const auto image = image_of[frame->fingerprint];
        // Frames arrive in the order of their numbers, so the entry at position n describes frame
        // n.
        index["sprites"][frame->sprite->name].push_back(
            describe(*frame, images[image], packed.places[image]));
    }
    return index;
}

json read_last_index(const fs::path& file) {
    // With exceptions off, a missing or broken file gives a value that is no object, and the bake
    // starts from an empty index.
    auto index = json::parse(std::ifstream{file}, nullptr, false);
    // A bake that is cut short may have replaced pages, so the old index must not outlive its start.
    fs::remove(file);
    return index.is_object() ? index : json::object();
}

void keep_only(const fs::path& folder, const std::set<std::string>& names) {
    for (const auto& entry : fs::directory_iterator{folder})
        if (!names.contains(entry.path().filename())) fs::remove(entry.path());
}

} // namespace

void bake_atlases(const Library& library, const fs::path& cache, const fs::path& output) {
    fs::create_directories(cache);
    fs::create_directories(output);
    const auto frames = expand_all(library);
    render_missing(frames, cache);

    // Read, and thereby removed, only after the rendering, so that a drawing that fails leaves the
    // last bake intact.
    const json last = read_last_index(output / "index.json");
    auto atlases = group(frames, library);
    for_each_in_parallel(atlases, [&](Atlas& atlas) {
        // Asked first because [] on a const json must not be given a missing key. Being const,
        // last can be read by several workers at once.
        const bool unchanged =
            last.contains(atlas.name) && last[atlas.name]["fingerprint"] == atlas.fingerprint;
        atlas.index = unchanged ? last[atlas.name] : write_pages(atlas, cache, output);
        atlas.index["fingerprint"] = atlas.fingerprint;
    });

    json index = json::object();
    // Page names and cache names together; the one set serves to tidy both folders.
    std::set<std::string> in_use;
    for (const auto& atlas : atlases) {
        index[atlas.name] = atlas.index;
        for (const auto& page : atlas.index["pages"])
            in_use.insert(page.get<std::string>());
    }
    for (const auto& frame : frames)
        in_use.insert(frame.fingerprint);
    keep_only(cache, in_use);
    // Has to come before the index is written, as index.json is not in the set and would be
    // removed.
    keep_only(output, in_use);
    std::ofstream{output / "index.json"} << index;
}

} // namespace bake
