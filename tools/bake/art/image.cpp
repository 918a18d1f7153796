/*
 * Draws an SVG document into pixels and moves such pixels between memory, atlas pages and files.
 * render runs the steps in a fixed order: rasterise, cut the margin, then bleed colour into the
 * clear pixels that the cut left. An image's left and top remember where the cut lay; write_raw
 * and read_raw carry them through a file, while paste and write_webp use the pixels alone.
 * Failures of librsvg, of the encoder and of reading or writing leave as std::runtime_error.
 */
#include "image.hpp"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

// Takes ownership of the error, so that it is freed even though its message is thrown; the
// exception copies the text first. Null means success.
void throw_if(GError* error) {
    if (!error) return;
    const std::unique_ptr<GError, decltype(&g_error_free)> owner{error, g_error_free};
    throw std::runtime_error{error->message};
}

// Cairo stores colour already multiplied by alpha, and this divides it out again, rounding to
// nearest. Alpha 128 with a stored red of 64 gives (64 * 255 + 64) / 128 = 128.
Pixel from_premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // A clear pixel holds no colour to recover, and the division below would be by zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image rasterise(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref};
    throw_if(error);

    // Zeroed, so the drawing starts on a clear ground. Cairo draws straight into this buffer
    // without owning it, so it has to outlive the surface.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width * height));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, 4 * width);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before the error is looked at, so a throw leaks neither, and the surface
    // is finished before its pixels are read.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    throw_if(error);

    auto image = Image::blank(width, height);
    std::ranges::transform(argb, image.pixels.begin(), from_premultiplied);
    return image;
}

/// Keeps one clear pixel round the drawing, so that its edge stays smooth when it turns.
Image without_margin(const Image& whole) {
    // The bounds start inside out, so the first visible pixel sets all four. right and bottom are
    // exclusive.
    int left = whole.width;
    int top = whole.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            if (whole.at(x, y).alpha == 0) continue;
            // With columns 3 to 5 visible in a picture 10 wide, left becomes 2 and right 7, a cut
            // of 5 columns. A drawing that touches the border gets no clear pixel on that side.
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, whole.width));
            bottom = std::max(bottom, std::min(y + 2, whole.height));
        }
    // A visible pixel makes right at least 1, so 0 means that nothing was drawn. The result has
    // width 0, which pack skips.
    if (right == 0) return {};

    auto cut = Image::blank(right - left, bottom - top);
    cut.left = left;
    cut.top = top;
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x)
            cut.at(x, y) = whole.at(left + x, top + y);
    return cut;
}

/// Gives clear pixels their neighbour's colour: otherwise filtering draws a dark fringe.
void bleed(Image& image) {
    // Works in place: a filled pixel keeps alpha 0 and can't be chosen as the strongest, so colour
    // spreads by one pixel and no further. Without a visible neighbour the pixel stays black and
    // clear.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).alpha != 0) continue;
            Pixel strongest;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column)
                    if (image.at(column, row).alpha > strongest.alpha) strongest = image.at(column, row);
            strongest.alpha = 0;
            image.at(x, y) = strongest;
        }
}

void check_written(bool written, const std::filesystem::path& file) {
    if (!written) throw std::runtime_error{"cannot write " + file.string()};
}

} // namespace

Image Image::blank(int width, int height) {
    return {0, 0, width, height, std::vector<Pixel>(static_cast<std::size_t>(width * height))};
}

Image render(const std::string& svg, int width, int height) {
    auto image = without_margin(rasterise(svg, width, height));
    bleed(image);
    return image;
}

// Clamping maps row -1 to row 0 and row height to the last one, and columns likewise. The page
// needs a free pixel on each side of the target, since at checks no bounds, and the image must not
// be empty.
void paste(const Image& image, Image& page, int x, int y) {
    for (int row = -1; row <= image.height; ++row)
        for (int column = -1; column <= image.width; ++column)
            page.at(x + column, y + row) =
                image.at(std::clamp(column, 0, image.width - 1), std::clamp(row, 0, image.height - 1));
}

void write_webp(const Image& image, float quality, const std::filesystem::path& file) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter encoded;
    // The preset fills the whole configuration, so the choices below have to come after it.
    check_written(WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) && WebPPictureInit(&picture), file);
    // A small page gains little from loss, and is often a soft picture whose blocks would be enlarged.
    constexpr int small_page = 256 * 256;
    // A page of 300 by 200 has 60000 pixels and is lossless; one of 512 by 512 has 262144 and is
    // not.
    config.lossless = image.width * image.height <= small_page ? 1 : 0;
    config.method = 2;
    config.use_sharp_yuv = 1; // Colour is stored at half size, which would otherwise smear over outlines.
    config.exact = 1;         // Keeps the colour that was bled into clear pixels.
    WebPMemoryWriterInit(&encoded);
    picture.use_argb = 1;
    picture.width = image.width;
    picture.height = image.height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &encoded;

    // Pixel's four bytes lie in the order red, green, blue, alpha, which is what the RGBA import
    // reads.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
    // The file is opened once encoding has succeeded, so a failed encode leaves an existing file
    // as it was. The flush makes a late write error show in the result.
    const bool written =
        WebPPictureImportRGBA(&picture, bytes, 4 * image.width) && WebPEncode(&config, &picture) &&
        std::ofstream{file, std::ios::binary}
            .write(reinterpret_cast<const char*>(encoded.mem), static_cast<std::streamsize>(encoded.size))
            .flush();
    // Freed before the check, which may throw.
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&encoded);
    check_written(written, file);
}

// Writes a line of text with the four numbers, then four bytes a pixel. The work goes to a second
// file that is renamed when complete, so a failed write never replaces a good file.
void write_raw(const Image& image, const std::filesystem::path& file) {
    const auto unfinished = file.string() + ".new";
    std::ofstream out{unfinished, std::ios::binary};
    out << image.left << ' ' << image.top << ' ' << image.width << ' ' << image.height << '\n';
    out.write(reinterpret_cast<const char*>(image.pixels.data()), std::ssize(image.pixels) * 4);
    // Closing writes out what is still buffered, so good() covers those bytes too.
    out.close();
    check_written(out.good(), file);
    std::filesystem::rename(unfinished, file);
}

Image read_raw(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    // After the numbers exactly one character, the newline, is dropped: pixel bytes may themselves
    // look like white space. A missing file leaves the sizes at 0 and fails at the read below.
    Image image;
    (in >> image.left >> image.top >> image.width >> image.height).ignore();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (!in.read(reinterpret_cast<char*>(image.pixels.data()), std::ssize(image.pixels) * 4))
        throw std::runtime_error{"cannot read " + file.string()};
    return image;
}

} // namespace bake
