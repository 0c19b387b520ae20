#pragma once

#include "engine/render/effects/Ribbon.h"

namespace engine::inline render {

/// A line through points that code or content gives: a rope, a hose.
class LineRenderer final : public Ribbon {
public:
    void Describe(Fields& fields) override {
        Ribbon::Describe(fields);
        fields.Optional("points", points);
        fields.Optional("useWorldSpace", useWorldSpace);
    }

    /// Their z is not used: the line is sorted by its object's.
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's own space.
    bool useWorldSpace = true;

private:
    int KnotCount() const override { return static_cast<int>(points.size()); }
    Vec2 Knot(int index) const override { return useWorldSpace ? points[index] : Owner().ToWorld(points[index]); }
};

}  // namespace engine::inline render
