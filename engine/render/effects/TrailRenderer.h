#pragma once

#include "engine/render/effects/Ribbon.h"

namespace engine::inline render {

/// A ribbon along the way that its object has lately come. Its first point is the newest.
class TrailRenderer final : public Ribbon {
public:
    TrailRenderer();

    void Describe(Fields& fields) override;
    void OnDeactivated() override;
    void LateTick() override;

    /// Forgets the way so far, as after a jump to another place.
    void Clear() { marks.clear(); }

    /// How many seconds the trail lasts.
    float time = 0.4f;
    /// How far the object must move, in its own units, to lay another point.
    float minDistance = 0.05f;
    /// While off, what is there fades away. Turning it on again starts a new trail.
    bool emitting = true;

private:
    struct Mark {
        Vec2 position;
        float age = 0;
    };

    int KnotCount() const override { return static_cast<int>(marks.size()); }
    Vec2 Knot(int index) const override { return marks[marks.size() - 1 - index].position; }

    /// Oldest first. The last one follows the object until it is far enough from the one before.
    std::vector<Mark> marks;
    bool wasEmitting = false;
};

}  // namespace engine::inline render
