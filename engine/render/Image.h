#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::inline render {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Allocates as std::allocator does, but leaves a pixel that is made without a value as the memory holds it, so that
/// pixels about to be written are not cleared first.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <class U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U*) noexcept {
        static_assert(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>);
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }
};

/// 8-bit RGBA pixels in memory, top row first. Whether alpha is premultiplied is up to the user: PNG files hold
/// straight alpha, baked pictures premultiplied. Reading and writing throw std::runtime_error.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});
    /// An image whose pixels hold whatever they hold until the caller writes every one of them.
    static Image Unfilled(int width, int height);

    static Image ReadPng(const std::filesystem::path& file);
    static Image DecodePng(std::string_view bytes);
    void WritePng(const std::filesystem::path& file) const;
    std::string EncodePng() const;

    /// Our own format for baked pixels, many times faster to load than a PNG.
    static Image Decompress(std::string_view bytes);
    std::string Compress() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// A copy of a rectangle, which must lie inside the image.
    Image Cropped(int x, int y, int cropWidth, int cropHeight) const;
    /// Replaces pixels with those of `source`, which must fit, its top left corner at `x`, `y`.
    void Paste(const Image& source, int x, int y);
    void FlipRows();
    void Premultiply();
    void Unpremultiply();

    bool operator==(const Image&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel, UnclearedAllocator<Pixel>> pixels;
};

}  // namespace engine::inline render
