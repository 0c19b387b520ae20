/*
 * Baked pixels must survive a round trip exactly, and damaged bytes must throw instead of yielding
 * an image.
 */
#include "engine/render/Image.h"

namespace {

using namespace engine;

TEST(BakedPixels, ComeBackAsTheyWentAndNoneAreMadeUpForMissingBytes) {
    Image image(37, 11);
    for (int y = 0; y < image.Height(); ++y) {
        // The largest values are 36 * 7 = 252 and 10 * 23 = 230, so no byte wraps round.
        for (int x = 0; x < image.Width(); ++x) image.At(x, y) = {std::uint8_t(x * 7), std::uint8_t(y * 23), 0, 255};
    }
    const std::string baked = image.Compress();
    EXPECT_EQ(Image::Decompress(baked), image);

    // Every pixel of the image is read from the bytes, or the reading fails.
    for (const std::size_t kept :
         {std::size_t{0}, std::size_t{11}, std::size_t{12}, baked.size() / 2, baked.size() - 1})
        EXPECT_THROW(Image::Decompress(std::string_view(baked).substr(0, kept)), std::runtime_error) << kept;
    const std::string smaller = Image(36, 11).Compress();
    // The first twelve bytes announce 407 pixels while the rest holds 396.
    std::string wrongSize = baked.substr(0, 12) + smaller.substr(12);
    EXPECT_THROW(Image::Decompress(wrongSize), std::runtime_error);
}

}  // namespace
