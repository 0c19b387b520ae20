/*
 * Fills patches of an image from an explicit stack of points, so a large patch can't exhaust the
 * call stack. Both fills share one loop and differ in the test that tells whether a pixel lets the
 * fill spread.
 */
#include "game/frame/utils/TextureExtension.h"

#include <vector>

namespace game::inline frame {

namespace {

bool Contains(const Image& texture, glm::ivec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < texture.Width() && point.y < texture.Height();
}

template <class Predicate>
void Flood(Image& texture, glm::ivec2 start, Pixel fillColor, Predicate spreadsOver) {
    std::vector<bool> visited(texture.Pixels().size());
    std::vector<glm::ivec2> open{start};
    while (!open.empty()) {
        const glm::ivec2 point = open.back();
        open.pop_back();
        if (!Contains(texture, point)) continue;
        // `seen` is a proxy into the `vector<bool>`, so setting it below marks the point itself.
        // Without the mark, a fill colour that passes the test would keep the loop going forever.
        // In an image 4 wide, (1, 2) is at 2 * 4 + 1 = 9.
        auto seen = visited[static_cast<size_t>(point.y) * texture.Width() + point.x];
        if (seen || !spreadsOver(texture.At(point.x, point.y))) continue;
        seen = true;
        texture.At(point.x, point.y) = fillColor;
        for (const glm::ivec2& step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) open.push_back(point + step);
    }
}

}  // namespace

void TextureExtension::FloodFillArea(Image& texture, int x, int y, Pixel fillColor) {
    // The target colour is read before `Flood` tests any bounds, so a start outside must return
    // here.
    if (!Contains(texture, {x, y})) return;
    Flood(texture, {x, y}, fillColor, [target = texture.At(x, y)](Pixel pixel) { return pixel == target; });
}

void TextureExtension::FloodFillBorder(Image& texture, int x, int y, Pixel fillColor, Pixel borderColor) {
    Flood(texture, {x, y}, fillColor, [borderColor](Pixel pixel) { return pixel != borderColor; });
}

}  // namespace game::inline frame
