#include "game/ui/timers/CountdownSpacing.h"

#include <algorithm>
#include <numeric>

#include "game/ui/timers/Timer.h"

namespace game::inline ui {

namespace {

/// Boxes that only touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Moved(const Rect& rect, Vec2 shift) {
    return {rect.min + shift, rect.max + shift};
}

}  // namespace

std::vector<Vec2> CountdownSpacing::Shifts(std::span<const Rect> homes, float gap) {
    std::vector<size_t> order(homes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) { return homes[index].Center().x; });

    std::vector<Vec2> shifts(homes.size(), Vec2(0));
    std::vector<Rect> placed;
    for (const size_t index : order) {
        const Rect& home = homes[index];
        Vec2& shift = shifts[index];
        // A box only ever moves right or up, past one more of those placed each time, so this ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : placed) {
                const Rect here = Moved(home, shift);
                if (!Overlap(here.Grown(Vec2(gap / 2)), other.Grown(Vec2(gap / 2)))) continue;
                const float right = other.max.x + gap - home.min.x;
                if (right <= MAX_NUDGE && right > shift.x) {
                    shift.x = right;
                } else {
                    shift.y = other.max.y + gap - home.min.y;
                }
                moved = true;
            }
        }
        placed.push_back(Moved(home, shift));
    }
    return shifts;
}

void CountdownSpacing::KeepApart(std::span<Timer* const> countdowns) {
    std::vector<Timer*> shown;
    std::vector<Rect> homes;
    for (Timer* const countdown : countdowns) {
        if (!countdown) continue;
        if (!countdown->showing) {
            countdown->SetShift(Vec2(0));
            continue;
        }
        const Rect box = countdown->BoxBounds();
        if (box.IsEmpty()) continue;
        shown.push_back(countdown);
        homes.push_back(Moved(box, -countdown->Shift()));
    }
    const std::vector<Vec2> shifts = Shifts(homes);
    for (size_t index = 0; index < shown.size(); ++index) shown[index]->SetShift(shifts[index]);
}

}  // namespace game::inline ui
