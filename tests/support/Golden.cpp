/*
 * Compares a drawn image with a stored PNG pixel by pixel. A missing golden or unequal sizes end
 * the check early; otherwise pixels that are too far apart are counted and marked in a second
 * image. Evidence files are written on failure only.
 */
#include "tests/support/Golden.h"

#include <cstdlib>

#include "tests/support/SourceTree.h"

namespace tests {
namespace {

using engine::Image;
using engine::Pixel;

// A channel may be off by exactly 12; 13 makes the pixel differ.
constexpr int CHANNEL_TOLERANCE = 12;
// Of 1,000,000 pixels, 500 may differ.
constexpr double SHARE_ALLOWED_TO_DIFFER = 0.0005;

bool Differs(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) >
           CHANNEL_TOLERANCE;
}

std::filesystem::path WriteEvidence(const Image& image, std::string_view name, std::string_view kind) {
    const auto folder = std::filesystem::temp_directory_path() / "vivlets-golden";
    const auto file = folder / fmt::format("{}.{}.png", name, kind);
    // A name with slashes needs its subfolders made here.
    std::filesystem::create_directories(file.parent_path());
    image.WritePng(file);
    return file;
}

}  // namespace

testing::AssertionResult MatchesGolden(const Image& actual, std::string_view name) {
    const auto file = SourceDir() / "tests/golden" / fmt::format("{}.png", name);
    // Any value counts, even an empty one. The comparison below still runs, now against the file
    // just written.
    if (std::getenv("VIVLETS_UPDATE_GOLDEN")) actual.WritePng(file);
    const auto fail = [&](const std::string& reason) {
        return testing::AssertionFailure() << reason << "; what was drawn is " << WriteEvidence(actual, name, "actual");
    };
    if (!std::filesystem::exists(file)) return fail("there is no " + file.string());
    const Image golden = Image::ReadPng(file);
    // The loop uses one index for both images, so their sizes must agree first.
    if (golden.Width() != actual.Width() || golden.Height() != actual.Height()) return fail("the sizes differ");

    Image difference = golden;
    int differing = 0;
    for (std::size_t i = 0; i < golden.Pixels().size(); ++i) {
        Pixel& pixel = difference.Pixels()[i];
        const bool differs = Differs(pixel, actual.Pixels()[i]);
        // At most 63, so matching areas stay dim behind the red.
        const auto faint = static_cast<std::uint8_t>(pixel.g / 4);
        pixel = differs ? Pixel{255, 0, 0, 255} : Pixel{faint, faint, faint, 255};
        differing += differs;
    }
    if (differing <= SHARE_ALLOWED_TO_DIFFER * golden.Pixels().size()) return testing::AssertionSuccess();
    return fail(
        fmt::format("{} pixels differ, red in {}", differing, WriteEvidence(difference, name, "difference").string()));
}

}  // namespace tests
