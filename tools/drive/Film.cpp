/*
 * Takes screenshots at even steps of virtual time and pastes them, shrunk by one whole factor,
 * onto a single sheet. The game runs between the shots, and the areas where the subject was drawn
 * are joined as it goes. Cropping waits until the last shot, because the shared rectangle is not
 * known before then. The sheet takes its cell size from the first shot, so the shots must be of
 * one size.
 */
#include "tools/drive/Film.h"

#include "tools/drive/Targets.h"

namespace tools::inline drive {

namespace {

constexpr float MARGIN = 24;
constexpr int SHEET_WIDTH = 2000;
constexpr int GAP = 4;
constexpr Pixel PAPER{40, 30, 60, 255};

/// Each pixel of the result is the mean of a square of `factor` by `factor`.
Image Shrunk(const Image& image, int factor) {
    Image small(std::max(1, image.Width() / factor), std::max(1, image.Height() / factor));
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            glm::ivec3 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                // The clamp matters only when a side is shorter than `factor`: the result is then
                // one pixel wide or high, and the square would reach past the edge.
                const Pixel pixel = image.At(std::min(x * factor + i % factor, image.Width() - 1),
                                             std::min(y * factor + i / factor, image.Height() - 1));
                sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
            }
            const glm::u8vec3 mean = sum / (factor * factor);
            small.At(x, y) = {mean.r, mean.g, mean.b, 255};
        }
    }
    return small;
}

Image ContactSheet(const std::vector<Image>& shots) {
    const int count = static_cast<int>(shots.size());
    const glm::ivec2 full(shots.front().Width(), shots.front().Height());
    // About as wide as a screen is for its height.
    const int columns = Clamp(RoundToInt(std::sqrt(1.6 * count * full.y / full.x)), 1, count);
    const int rows = (count + columns - 1) / columns;
    // Rounded up, so that the columns without their gaps fit into SHEET_WIDTH: 2 * 1280 = 2560
    // gives a factor of 2 and cells 640 wide.
    const int factor = (columns * full.x + SHEET_WIDTH - 1) / SHEET_WIDTH;
    const glm::ivec2 cell = glm::max(full / factor, 1) + GAP;

    Image sheet(columns * cell.x + GAP, rows * cell.y + GAP, PAPER);
    for (int i = 0; i < count; ++i)
        sheet.Paste(Shrunk(shots[i], factor), GAP + i % columns * cell.x, GAP + i / columns * cell.y);
    return sheet;
}

}  // namespace

Image CropTo(const Image& shot, const Rect& area) {
    const Rect seen = area.Grown(Vec2(MARGIN)).Intersection({{0, 0}, Vec2(shot.Width(), shot.Height())});
    // Put as a negation so that a NaN extent fails too.
    if (!(seen.Width() >= 1 && seen.Height() >= 1)) Fail("the object is not on screen");
    const glm::ivec2 min = seen.min, max = seen.max;
    // `area` counts y from the bottom and the crop from the top: in a shot 720 high, a max.y of
    // 700 starts at row 20.
    return shot.Cropped(min.x, shot.Height() - max.y, max.x - min.x, max.y - min.y);
}

Image Film(GameRun& game, double seconds, int frames, Handle<Object> subject) {
    if (frames < 1 || frames > 120) Fail("a film has 1 to 120 frames");
    // Settled before any frame runs, so that what becomes of the subject during the film does not
    // change whether the shots are cut.
    const bool cropped = subject != nullptr;
    std::vector<Image> shots;
    Rect area = Rect::Nothing();
    for (int i = 0; i < frames; ++i) {
        shots.push_back(game.Screenshot());
        if (subject && subject->IsActive()) area = area.Union(DrawnArea(*subject));
        // The difference of two rounded totals keeps rounding from adding up: 1 second in 7 shots
        // runs 9, 8, 9, 8, 9, 8 and 9 frames, which is 60.
        game.RunFrames(GameRun::FramesIn(seconds * (i + 1) / frames) - GameRun::FramesIn(seconds * i / frames));
    }
    if (cropped) {
        for (Image& shot : shots) shot = CropTo(shot, area);
    }
    return ContactSheet(shots);
}

}  // namespace tools::inline drive
