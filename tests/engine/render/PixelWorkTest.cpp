/*
 * Halved is checked against a plain per-pixel reference on random images of chosen sizes. The
 * fixed seed makes a failure repeatable, and the message gives the size and pixel to look at.
 */
#include "engine/render/gpu/PixelWork.h"

#include <random>

namespace {

using namespace engine;

TEST(Halved, AveragesEveryBlockRoundingToNearestAtEverySize) {
    // Odd sides repeat their last row or column; widths around multiples of eight take every path through a row.
    std::mt19937 random(7);
    for (const auto [width, height] :
         {std::pair{1, 1}, {2, 2}, {3, 5}, {7, 1}, {8, 3}, {9, 4}, {16, 2}, {17, 17}, {23, 6}, {40, 9}}) {
        Image image(width, height);
        for (Pixel& pixel : image.Pixels()) {
            // About a quarter of the bytes are forced to 255, so that sums too large for eight
            // bits, up to 4 * 255 + 2 = 1022, come up often.
            const auto byte = [&] { return static_cast<std::uint8_t>(random() % 4 == 0 ? 255 : random() % 256); };
            pixel = {byte(), byte(), byte(), byte()};
        }
        const Image half = Halved(image);
        ASSERT_EQ(half.Width(), (width + 1) / 2);
        ASSERT_EQ(half.Height(), (height + 1) / 2);
        for (int y = 0; y < half.Height(); ++y) {
            for (int x = 0; x < half.Width(); ++x) {
                // In a width of 3, the second result pixel reads columns 2 and 3, and 3 is held at
                // 2, which then counts twice.
                const int right = std::min(2 * x + 1, width - 1), below = std::min(2 * y + 1, height - 1);
                const Pixel a = image.At(2 * x, 2 * y), b = image.At(right, 2 * y), c = image.At(2 * x, below),
                            d = image.At(right, below);
                const auto mean = [](int p, int q, int r, int s) {
                    // Adding 2 rounds halves up: a sum of 2 gives 1, a sum of 1 gives 0.
                    return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
                };
                const Pixel expected{mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                                     mean(a.a, b.a, c.a, d.a)};
                ASSERT_EQ(half.At(x, y), expected) << width << "x" << height << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
