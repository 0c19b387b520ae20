#include "game/ui/timers/CountdownSpacing.h"

#include <algorithm>
#include <numeric>

#include "game/ui/timers/Timer.h"

namespace game::inline ui {

namespace {

/// Rounding leaves boxes that were set just clear of each other this much into one another.
constexpr float SLACK = 1e-4f;
/// A countdown does not follow a breathing face, nor its neighbours' small steps, by less than this. Being below half
/// the gap, it never lets boxes touch.
constexpr float STILL = 0.03f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x - SLACK && b.min.x < a.max.x - SLACK && a.min.y < b.max.y - SLACK &&
           b.min.y < a.max.y - SLACK;
}

Rect Moved(const Rect& rect, Vec2 shift) {
    return {rect.min + shift, rect.max + shift};
}

}  // namespace

std::vector<Vec2> CountdownSpacing::Shifts(std::span<const Rect> homes, std::span<const Rect> keepClear, float gap) {
    std::vector<size_t> order(homes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) { return homes[index].Center().x; });

    // Taken from the left, each box joins the lowest row in which the last box is far enough away that a small step
    // aside parts them; eggs closer than that take turns between the rows.
    std::vector<std::vector<size_t>> rows;
    for (const size_t index : order) {
        const auto fits = [&](const std::vector<size_t>& row) {
            return homes[row.back()].max.x + gap - homes[index].min.x <= MAX_NUDGE;
        };
        const auto row = std::ranges::find_if(rows, fits);
        if (row == rows.end()) {
            rows.push_back({index});
        } else {
            row->push_back(index);
        }
    }

    // In each row, boxes that still touch are spread apart about their middle: halfway between pushing each one right
    // of its left neighbour and pushing each one left of its right neighbour, which both keep them apart.
    std::vector<Vec2> shifts(homes.size(), Vec2(0));
    for (const std::vector<size_t>& row : rows) {
        std::vector<float> right(row.size()), left(row.size());
        for (size_t at = 0; at < row.size(); ++at) {
            const Rect& home = homes[row[at]];
            right[at] = at == 0 ? home.min.x : std::max(home.min.x, right[at - 1] + homes[row[at - 1]].Width() + gap);
        }
        for (size_t at = row.size(); at-- > 0;) {
            const Rect& home = homes[row[at]];
            left[at] = at + 1 == row.size() ? home.min.x : std::min(home.min.x, left[at + 1] - home.Width() - gap);
        }
        for (size_t at = 0; at < row.size(); ++at)
            shifts[row[at]].x = (right[at] + left[at]) / 2 - homes[row[at]].min.x;
    }

    // Row by row from the bottom, each box rises just above what it would cover below it, and above a face it would
    // cover. Boxes of one row stand apart already.
    std::vector<Rect> placed;
    for (const std::vector<size_t>& row : rows) {
        std::vector<Rect> thisRow;
        for (const size_t index : row) {
            Vec2& shift = shifts[index];
            const Rect& home = homes[index];
            for (bool moved = true; moved;) {
                moved = false;
                for (const std::span<const Rect> below : {std::span<const Rect>(placed), keepClear}) {
                    for (const Rect& other : below) {
                        if (!Overlap(Moved(home, shift).Grown(Vec2(gap / 2)), other.Grown(Vec2(gap / 2)))) continue;
                        shift.y = other.max.y + gap - home.min.y;
                        moved = true;
                    }
                }
            }
            thisRow.push_back(Moved(home, shift));
        }
        placed.insert(placed.end(), thisRow.begin(), thisRow.end());
    }
    return shifts;
}

void CountdownSpacing::KeepApart(std::span<Timer* const> countdowns, std::span<const Rect> keepClear) {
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
    const std::vector<Vec2> shifts = Shifts(homes, keepClear);
    for (size_t index = 0; index < shown.size(); ++index) {
        const Vec2 step = shifts[index] - shown[index]->Shift();
        if (std::abs(step.x) > STILL || std::abs(step.y) > STILL) shown[index]->SetShift(shifts[index]);
    }
}

}  // namespace game::inline ui
