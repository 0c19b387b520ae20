#pragma once

#include <vector>

#include "engine/ui/layout/Layout.h"

namespace engine::inline ui {

/// Places the active children that have a RectTransform, in their order, from the top left.
class LayoutGroup : public LayoutController {
public:
    void Describe(Fields& fields) override;
    /// The room that the children and the padding take.
    virtual LayoutSize Measure(Axis axis) = 0;

    Insets padding;
    /// Where the children go when there is room to spare.
    Anchor align;

protected:
    /// The children to place. Valid until the next call.
    const std::vector<RectTransform*>& Items();
    float InnerSize(Axis axis) const;
    /// How far from the left or top of the inner area something of that size starts, by `align`.
    float AlignedStart(Axis axis, float size) const;
    /// `start` counts rightwards or downwards from the top left of the inner area.
    void Place(RectTransform& item, Axis axis, float start, float size) const;

private:
    std::vector<RectTransform*> items;
};

/// One row or column.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    LayoutSize Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

    float spacing = 0;
    /// Children take the size that they ask for, rather than keep their own.
    bool controlWidth = false, controlHeight = false;
    /// Every child gets a share of the spare room: to fill if its size is controlled, else to stand in.
    bool expandWidth = false, expandHeight = false;

protected:
    explicit LinearLayout(Axis along) : along(along) {}

private:
    bool Controls(Axis axis) const { return axis == Horizontal ? controlWidth : controlHeight; }
    LayoutSize MeasureItem(RectTransform& item, Axis axis) const;
    void PlaceInCell(RectTransform& item, Axis axis, float start, float cell) const;

    Axis along;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Horizontal) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Vertical) {}
};

/// Equal cells, filled row by row.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    LayoutSize Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// At most one of the two is fixed; with neither, there are as many columns as fit.
    int columns = 0, rows = 0;

private:
    /// The columns and rows in use.
    glm::ivec2 Shape(int count) const;
    float Extent(Axis axis, int cells) const;
};

}  // namespace engine::inline ui
