/*
 * Holds RGBA pixels in memory and converts them to and from PNG and a baked format, a small header
 * followed by zstd data. Both decoders check the sides before they allocate, take an unfilled
 * image and let the library write its pixels. The file methods only move bytes and leave the
 * format to the in-memory ones. The remaining methods copy, flip or rescale pixels without any
 * conversion of format.
 */
#include "engine/render/Image.h"

#include <fmt/format.h>
#include <png.h>
#include <zstd.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine::inline render {
namespace {

// Limits a decoded image to 16384 x 16384 x 4 bytes, which is 1 GiB, and keeps both sides within
// int for the casts below.
constexpr std::uint32_t MAX_SIDE = 16384;
constexpr std::uint32_t MAGIC = 0x31475056;  // "VPG1"

// Copied to and from the bytes as it lies in memory, so the order of its fields and the machine's
// byte order are part of the format.
struct Header {
    std::uint32_t magic, width, height;
};

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Image Image::Unfilled(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // No value is passed, so the allocator leaves the new pixels as they are; the constructor
    // above would write its fill to each one.
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    return image;
}

Image Image::ReadPng(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    try {
        return DecodePng(bytes.view());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Image Image::DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(fmt::format("not a PNG ({})", png.message));
    if (png.width > MAX_SIDE || png.height > MAX_SIDE) {
        // libpng frees its state itself when a read fails or finishes, so only this early exit has
        // to.
        png_image_free(&png);
        throw std::runtime_error("the PNG is too large");
    }
    png.format = PNG_FORMAT_RGBA;
    Image image = Unfilled(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("a damaged PNG ({})", png.message));
    return image;
}

void Image::WritePng(const std::filesystem::path& file) const {
    // Encoded before the file is opened, because opening empties it: if encoding throws, an
    // existing file keeps its contents.
    const std::string bytes = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    // Flushed here so that a full disk shows as an exception; the destructor would swallow the
    // error.
    if (!(stream << bytes).flush()) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

std::string Image::EncodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound at first; the write replaces it with the true length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("cannot make a PNG ({})", png.message));
    bytes.resize(size);
    return bytes;
}

Image Image::Decompress(std::string_view bytes) {
    Header header{};
    // With too few bytes the header stays zero and fails the magic test, so the prefix is removed
    // only when it is there.
    if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    if (header.magic != MAGIC || header.width > MAX_SIDE || header.height > MAX_SIDE)
        throw std::runtime_error("not baked pixels");
    bytes.remove_prefix(sizeof header);

    Image image = Unfilled(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::size_t size = image.Pixels().size_bytes();
    // The result is the size written or an error code, which is a huge number, so one comparison
    // catches both damage and a wrong length.
    if (ZSTD_decompress(image.pixels.data(), size, bytes.data(), bytes.size()) != size)
        throw std::runtime_error("damaged pixels");
    return image;
}

std::string Image::Compress() const {
    const Header header{MAGIC, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    const std::size_t room = ZSTD_compressBound(Pixels().size_bytes());
    std::string bytes(sizeof header + room, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const std::size_t size = ZSTD_compress(bytes.data() + sizeof header, room, pixels.data(), Pixels().size_bytes(), 1);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    bytes.resize(sizeof header + size);
    return bytes;
}

Image Image::Cropped(int x, int y, int cropWidth, int cropHeight) const {
    Image result(cropWidth, cropHeight);
    // An empty image has no first pixel for At() to refer to.
    if (result.IsEmpty()) return result;
    for (int row = 0; row < cropHeight; ++row) std::copy_n(&At(x, y + row), cropWidth, &result.At(0, row));
    return result;
}

void Image::Paste(const Image& source, int x, int y) {
    if (source.IsEmpty()) return;
    for (int row = 0; row < source.height; ++row) std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

// Swaps rows inward from both ends: of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
// stays.
void Image::FlipRows() {
    if (IsEmpty()) return;
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(&At(0, row), &At(0, row) + width, &At(0, height - 1 - row));
}

void Image::Premultiply() {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
    for (Pixel& pixel : pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

// Undoes Premultiply() only nearly, since rounding loses detail: 100 at alpha 128 gives 25564 /
// 128 = 199, where 200 went in.
void Image::Unpremultiply() {
    for (Pixel& pixel : pixels) {
        // Alpha 0 would divide by zero, and at 255 both forms are equal.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
}

}  // namespace engine::inline render
