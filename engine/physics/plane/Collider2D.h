#pragma once

#include "engine/physics/ColliderBase.h"
#include "engine/physics/plane/Patch.h"

namespace engine::inline physics {

class Body2D;

/// A flat shape that follows its object's x, y, rotation and scale; the object's z says which is in front. It is what
/// fingers and dropped things hit, and needs no body for that.
class Collider2D : public ColliderBase {
public:
    void Describe(Fields& fields) override;

    /// Shifts the shape, in the object's own space.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Reshape(offset, value); }

    /// The nearest enabled Body2D on this object or above it, if any.
    Body2D* AttachedBody() const;

    /// The shape in the world, as convex pieces.
    std::span<const Patch> Patches() const;
    Rect Bounds() const;
    bool OverlapPoint(Vec2 point) const { return Overlaps(Patch::Circle(point, 0)); }
    bool Overlaps(const Patch& patch) const;
    bool Overlaps(const Collider2D& other) const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    /// Appends the shape in the object's own space, before the offset.
    virtual void Outline(std::vector<Patch>& into) const = 0;

private:
    void Refresh() const;

    Vec2 offset{0};
    mutable std::vector<Patch> patches;
    mutable Rect bounds;
};

/// Stays round: it grows with the larger of its object's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    void Outline(std::vector<Patch>& into) const override;

    float radius = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    void Outline(std::vector<Patch>& into) const override;

    Vec2 size{1};
};

/// The inside of an outline, which may be concave but must not cross itself.
class PolygonCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value);

private:
    void Outline(std::vector<Patch>& into) const override;

    std::vector<Vec2> points;
    mutable std::vector<Patch> triangles;  ///< Cut at first use.
};

/// An open line with no inside, such as the top of a hill.
class EdgeCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value) { Reshape(points, value); }

private:
    void Outline(std::vector<Patch>& into) const override;

    std::vector<Vec2> points;
};

}  // namespace engine::inline physics
