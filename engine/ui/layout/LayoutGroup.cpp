/*
 * Measures and places the children of a row, column or grid, one axis at a time. Measuring and
 * arranging both go through Items, which refills one shared vector on each call, and share the
 * same item sizes, so the room asked for matches the room handed out. Arranging starts from the
 * size that the group's own rect has by then. Offsets run rightwards and downwards until Place
 * turns them into rect coordinates.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"

namespace engine::inline ui {
namespace {

/// How much of the spare room goes before the content, counted from the left or the top.
float Lead(const Anchor& align, Axis axis) {
    // The anchor's y counts upwards, so it is flipped: 1 at the top gives a lead of 0, and nothing
    // goes above the content.
    return axis == Horizontal ? align.Middle().x : 1 - align.Middle().y;
}

// For whole numbers with a positive divisor: 7 items in rows of 3 give (7 + 2) / 3 = 3 rows.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("align", align);
}

const std::vector<RectTransform*>& LayoutGroup::Items() {
    items.clear();
    for (Object* child : Owner().Children()) {
        RectTransform* const rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        const LayoutElement* const element = rect ? child->GetComponent<LayoutElement>() : nullptr;
        // A disabled LayoutElement excludes nothing, even with its flag set.
        if (rect && !(element && element->IsEnabled() && element->ignoreLayout)) items.push_back(rect);
    }
    return items;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return RectOf(*this).Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    return (InnerSize(axis) - size) * Lead(align, axis);
}

void LayoutGroup::Place(RectTransform& item, Axis axis, float start, float size) const {
    // Height is negative below the top edge, and the lower edge is wanted: padding 5, start 10 and
    // size 30 give -45.
    const float min = axis == Horizontal ? padding.left + start : -padding.top - start - size;
    item.PlaceInLayout(axis, min, size);
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("controlWidth", controlWidth);
    fields.Optional("controlHeight", controlHeight);
    fields.Optional("expandWidth", expandWidth);
    fields.Optional("expandHeight", expandHeight);
}

LayoutSize LinearLayout::MeasureItem(RectTransform& item, Axis axis) const {
    const float own = item.Size()[axis];
    // An uncontrolled child has equal min and preferred sizes, so squeezing never touches it.
    LayoutSize size = Controls(axis) ? Layout::Measure(item.Owner(), axis) : LayoutSize{own, own};
    if (axis == Horizontal ? expandWidth : expandHeight) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

LayoutSize LinearLayout::Measure(Axis axis) {
    const auto& items = Items();
    const auto combine = [&](float& total, float value) {
        total = axis == along ? total + value : std::max(total, value);
    };
    LayoutSize total;
    for (RectTransform* item : items) {
        const LayoutSize size = MeasureItem(*item, axis);
        combine(total.min, size.min);
        combine(total.preferred, size.preferred);
        combine(total.flexible, size.flexible);
    }
    // The size is unsigned, so without the check for an empty list the subtraction would wrap
    // round to a huge gap.
    const float gaps = axis == along && !items.empty() ? spacing * float(items.size() - 1) : 0;
    total.min += gaps + padding.Total()[axis];
    total.preferred += gaps + padding.Total()[axis];
    return total;
}

void LinearLayout::ArrangeChildren(Axis axis) {
    if (axis != along) {
        const float room = InnerSize(axis);
        for (RectTransform* item : Items()) {
            const LayoutSize size = MeasureItem(*item, axis);
            // Across the line each child has the room to itself. It never goes below its minimum,
            // even if that sticks out.
            const float cell = std::max(size.min, size.flexible > 0 ? room : std::min(room, size.preferred));
            PlaceInCell(*item, axis, AlignedStart(axis, cell), cell);
        }
        return;
    }

    const LayoutSize total = Measure(axis);
    const float room = RectOf(*this).Size()[axis], spare = room - total.preferred;
    const float give = total.preferred - total.min;
    // The part of the way from preferred down to minimum. Room 100 for children of 20 to 60 and 40
    // to 80 lacks 40 of the 80 they can give, so 0.5 makes them 40 and 60. The gaps are in both
    // totals and cancel out.
    const float squeeze = give > 0 ? std::clamp(-spare / give, 0.f, 1.f) : 0;
    const float share = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
    const float used = total.preferred - give * squeeze + share * total.flexible;

    // Alignment shows only if room is left unused or the content overflows; flexible children use
    // up all the spare room.
    float start = AlignedStart(axis, used - padding.Total()[axis]);
    for (RectTransform* item : Items()) {
        const LayoutSize size = MeasureItem(*item, axis);
        const float cell = size.preferred - (size.preferred - size.min) * squeeze + size.flexible * share;
        PlaceInCell(*item, axis, start, cell);
        start += cell + spacing;
    }
}

void LinearLayout::PlaceInCell(RectTransform& item, Axis axis, float start, float cell) const {
    // An uncontrolled child keeps its size and is aligned within its cell.
    const float size = Controls(axis) ? cell : item.Size()[axis];
    Place(item, axis, start + (cell - size) * Lead(align, axis), size);
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("cellSize", cellSize);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("rows", rows);
}

void GridLayout::Validate() {
    LayoutGroup::Validate();
    if (columns > 0 && rows > 0) throw std::runtime_error("a grid fixes either its columns or its rows");
}

glm::ivec2 GridLayout::Shape(int count) const {
    if (count == 0) return {0, 0};
    int across = columns;
    if (across <= 0 && rows > 0) across = DivideRoundingUp(count, rows);
    // The last column needs no gap after it, hence the extra spacing: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.01 absorbs rounding, and the floor of 1 prevents
    // division by zero.
    if (across <= 0) across = int((InnerSize(Horizontal) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f));
    across = std::clamp(across, 1, count);
    return {across, DivideRoundingUp(count, across)};
}

float GridLayout::Extent(Axis axis, int cells) const {
    return cells == 0 ? 0 : float(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

LayoutSize GridLayout::Measure(Axis axis) {
    // With neither count fixed, even the height depends on the current width, so the width must be
    // settled first.
    const float size = Extent(axis, Shape(int(Items().size()))[axis]) + padding.Total()[axis];
    return {size, size};
}

void GridLayout::ArrangeChildren(Axis axis) {
    const auto& items = Items();
    const glm::ivec2 shape = Shape(int(items.size()));
    const float start = AlignedStart(axis, Extent(axis, shape[axis]));
    for (int i = 0; RectTransform * item : items) {
        const int cell = axis == Horizontal ? i % shape.x : i / shape.x;
        Place(*item, axis, start + float(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++i;
    }
}

}  // namespace engine::inline ui
