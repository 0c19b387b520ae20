/*
 * Packs rectangles into full-width shelves whose free stretches are kept as gaps, sorted from left
 * to right. Allocate picks a shelf and cuts from the left of its first gap that is wide enough,
 * turning to OpenShelf when no shelf fits snugly. Free puts the stretch back and merges it with
 * its neighbours, so it must be given the very corner and size that were allocated. Shelves in use
 * never move, while empty ones may be split, joined or dropped.
 */
#include "engine/render/gpu/ShelfPacker.h"

#include <algorithm>

namespace engine::inline render {
namespace {

constexpr int HEIGHT_STEP = 8;
/// How much higher than a rectangle a shelf may be before a new shelf is preferred.
constexpr float SNUG = 1.4f;

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Allocate(glm::ivec2 wanted) {
    if (wanted.x > size.x) return std::nullopt;
    const auto isWideEnough = [&](const Gap& gap) { return gap.width >= wanted.x; };
    // Rounded up to whole steps, so that rectangles of near heights share shelves: 17 becomes 24,
    // 16 stays 16.
    const int height = (wanted.y + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;

    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        if (shelf.height < wanted.y || IsEmpty(shelf) || (best && best->height <= shelf.height)) continue;
        if (std::ranges::any_of(shelf.gaps, isWideEnough)) best = &shelf;
    }
    // For a height of 24 a shelf of 32 will do, but one of 40 is used only if no new shelf can be
    // opened.
    if (!best || best->height > height * SNUG) {
        if (Shelf* opened = OpenShelf(height)) best = opened;
    }
    if (!best) return std::nullopt;

    const auto gap = std::ranges::find_if(best->gaps, isWideEnough);
    glm::ivec2 corner{gap->x, best->y};
    gap->x += wanted.x;
    gap->width -= wanted.x;
    if (gap->width == 0) best->gaps.erase(gap);
    return corner;
}

ShelfPacker::Shelf* ShelfPacker::OpenShelf(int height) {
    const auto empty = std::ranges::find_if(shelves, [&](const Shelf& s) { return IsEmpty(s) && s.height >= height; });
    if (empty != shelves.end()) {
        if (empty->height == height) return &*empty;
        // The front is handed out and the rest stays empty below it: 40 rows at y 0, asked for 24,
        // become 24 at 0 and 16 at 24.
        const Shelf front{empty->y, height, empty->gaps};
        empty->y += height;
        empty->height -= height;
        return &*shelves.insert(empty, front);
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + height > size.y) return nullptr;
    return &shelves.emplace_back(Shelf{top, height, {{0, size.x}}});
}

void ShelfPacker::Free(glm::ivec2 corner, glm::ivec2 allocated) {
    auto shelf = std::ranges::lower_bound(shelves, corner.y, {}, &Shelf::y);
    std::vector<Gap>& gaps = shelf->gaps;
    auto gap = gaps.insert(std::ranges::lower_bound(gaps, corner.x, {}, &Gap::x), {corner.x, allocated.x});
    if (gap + 1 != gaps.end() && gap->x + gap->width == gap[1].x) {
        gap->width += gap[1].width;
        gaps.erase(gap + 1);
    }
    if (gap != gaps.begin() && gap[-1].x + gap[-1].width == gap->x) {
        gap[-1].width += gap->width;
        gaps.erase(gap);
    }
    if (!IsEmpty(*shelf)) return;

    // Empty shelves join up, so that their room can go to rectangles of any height.
    if (shelf + 1 != shelves.end() && IsEmpty(shelf[1])) {
        shelf->height += shelf[1].height;
        shelves.erase(shelf + 1);
    }
    if (shelf != shelves.begin() && IsEmpty(shelf[-1])) {
        shelf[-1].height += shelf->height;
        shelves.erase(shelf);
    }
    // An empty last shelf goes back to the unshelved room.
    if (IsEmpty(shelves.back())) shelves.pop_back();
}

}  // namespace engine::inline render
