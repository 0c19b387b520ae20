/*
 * Prepares the pixels of pictures on the CPU: it halves an image for smaller levels, puts a rim
 * round it, and finds the rectangles that hold its ink. The functions share no state and leave
 * their input unchanged. Halving does whole blocks in HalveRow, four at a time where SSE2 is
 * present, and gives the same result without it.
 */
#include "engine/render/gpu/PixelWork.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::inline render {
namespace {

constexpr int COVER_CELL = 32;
constexpr float COVER_WORTHWHILE = 0.85f;

Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Two channels at a time, each with a spare byte to carry into.
    constexpr std::uint32_t MASK = 0x00ff00ff, HALF = 0x00020002;
    // Four bytes and the rounding add up to at most 1022, which fits in a channel and its spare
    // byte. After the shift, MASK removes the bits that came down from the channel above. Values
    // 1, 1, 0, 0 give (2 + 2) >> 2 = 1, so halves round up. A shift of 0 takes two of the
    // channels, a shift of 8 the other two.
    const auto lanes = [&](int shift) {
        const auto lane = [&](Pixel p) { return std::bit_cast<std::uint32_t>(p) >> shift & MASK; };
        return ((lane(a) + lane(b) + lane(c) + lane(d) + HALF) >> 2 & MASK) << shift;
    };
    return std::bit_cast<Pixel>(lanes(0) | lanes(8));
}

/// Looks one pixel beyond the cell, as far as filtering spreads the ink.
bool CellHasInk(const Image& image, int left, int top) {
    // `to` is exclusive, so the scan covers one column on either side of the cell, as far as the
    // image reaches.
    const int from = std::max(left - 1, 0), to = std::min(left + COVER_CELL + 1, image.Width());
    for (int y = std::max(top - 1, 0); y < std::min(top + COVER_CELL + 1, image.Height()); ++y) {
        const Pixel* row = &image.At(0, y);
        if (std::any_of(row + from, row + to, [](Pixel pixel) { return pixel.a != 0; })) return true;
    }
    return false;
}

/// Averages whole 2x2 blocks, four out at a time, as Average() does one; returns how many it made.
int HalveRow(const Pixel* upper, const Pixel* lower, Pixel* out, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(2);
    const auto load = [](const Pixel* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
    // Each round reads eight pixels from both rows, all within the `2 * count` that whole blocks
    // take up.
    for (; x + 4 <= count; x += 4) {
        const __m128i up0 = load(upper + 2 * x), up1 = load(upper + 2 * x + 4);
        const __m128i low0 = load(lower + 2 * x), low1 = load(lower + 2 * x + 4);
        // Each channel in 16 bits: the sums of the columns, two pixels to a register.
        const __m128i columns01 = _mm_add_epi16(_mm_unpacklo_epi8(up0, zero), _mm_unpacklo_epi8(low0, zero));
        const __m128i columns23 = _mm_add_epi16(_mm_unpackhi_epi8(up0, zero), _mm_unpackhi_epi8(low0, zero));
        const __m128i columns45 = _mm_add_epi16(_mm_unpacklo_epi8(up1, zero), _mm_unpacklo_epi8(low1, zero));
        const __m128i columns67 = _mm_add_epi16(_mm_unpackhi_epi8(up1, zero), _mm_unpackhi_epi8(low1, zero));
        const auto blocks = [&](__m128i first, __m128i second) {
            // Puts the left columns of two blocks in one register and their right columns in the
            // other, so one addition completes both sums.
            const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
            return _mm_srli_epi16(_mm_add_epi16(sum, half), 2);
        };
        // An average never exceeds 255, so the saturating pack changes no value.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi16(blocks(columns01, columns23), blocks(columns45, columns67)));
    }
#endif
    // Does the last blocks, up to three, or the whole row without SSE2.
    for (; x < count; ++x) out[x] = Average(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    return x;
}

}  // namespace

Image Halved(const Image& image) {
    // Odd sizes round up: 5x3 becomes 3x2, and a single pixel stays one.
    Image half((image.Width() + 1) / 2, (image.Height() + 1) / 2);
    for (int y = 0; y < half.Height(); ++y) {
        const Pixel* upper = &image.At(0, 2 * y);
        // In an odd height the last row has none below it and is averaged with itself.
        const Pixel* lower = &image.At(0, std::min(2 * y + 1, image.Height() - 1));
        Pixel* out = &half.At(0, y);
        // Only an odd width leaves a last pixel whose block lacks its right column.
        for (int x = HalveRow(upper, lower, out, image.Width() / 2); x < half.Width(); ++x) {
            const int left = 2 * x, right = std::min(left + 1, image.Width() - 1);
            out[x] = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

// Repeats the outermost pixels once on every side, corners included, so pixel (0, 0) moves to (1,
// 1). The image must have at least one pixel, as there would be no edge to copy.
Image WithRim(const Image& image) {
    const int width = image.Width(), height = image.Height();
    Image rimmed(width + 2, height + 2);
    for (int y = -1; y <= height; ++y) {
        const Pixel* row = &image.At(0, std::clamp(y, 0, height - 1));
        Pixel* out = &rimmed.At(0, y + 1);
        out[0] = row[0];
        std::copy_n(row, width, out + 1);
        out[width + 1] = row[width - 1];
    }
    return rimmed;
}

std::vector<Rect> InkCover(const Image& image) {
    const Vec2 size(image.Width(), image.Height());
    std::vector<Rect> cover;
    float covered = 0;
    for (int y = 0; y < image.Height(); y += COVER_CELL) {
        for (int x = 0; x < image.Width(); x += COVER_CELL) {
            // The inner loop moves `x` past the run. It stops at a cell without ink or at the end
            // of the row, so the outer step skips nothing that matters.
            const int start = x;
            while (x < image.Width() && CellHasInk(image, x, y)) x += COVER_CELL;
            if (x == start) continue;

            // Cells at the right and lower edges are cut to the image.
            const Rect run{Vec2(start, y), glm::min(Vec2(x, y + COVER_CELL), size)};
            covered += (run.max.x - run.min.x) * (run.max.y - run.min.y);
            // A run of the same width just below a rectangle extends it, so a straight column of
            // ink stays one piece. Comparing floats exactly works because the edges are whole
            // numbers.
            const auto above = std::ranges::find_if(cover, [&](const Rect& other) {
                return other.max.y == run.min.y && other.min.x == run.min.x && other.max.x == run.max.x;
            });
            if (above == cover.end()) {
                cover.push_back(run);
            } else {
                above->max.y = run.max.y;
            }
        }
    }
    // An empty result therefore means either that the ink fills nearly everything or that there is
    // none.
    if (covered > COVER_WORTHWHILE * size.x * size.y) cover.clear();
    return cover;
}

}  // namespace engine::inline render
