#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

/// Pixels with straight alpha, and where they lay in the picture that they were cut from.
struct Image {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    [[nodiscard]] static Image blank(int width, int height);
    [[nodiscard]] Pixel& at(int x, int y) { return pixels[y * width + x]; }
    [[nodiscard]] Pixel at(int x, int y) const { return pixels[y * width + x]; }
};

/// Renders a document and cuts away its empty margin.
[[nodiscard]] Image render(const std::string& svg, int width, int height);

/// Copies `image` into `page` and repeats its edge once all round, so that filtering never
/// reaches a neighbour.
void paste(const Image& image, Image& page, int x, int y);

/// The quality, from 0 to 100, is that of a large image's colour; alpha is always exact.
void write_webp(const Image& image, float quality, const std::filesystem::path& file);
void write_raw(const Image& image, const std::filesystem::path& file);
[[nodiscard]] Image read_raw(const std::filesystem::path& file);

} // namespace bake
