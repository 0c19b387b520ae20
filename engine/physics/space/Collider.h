#pragma once

#include "engine/physics/ColliderBase.h"
#include "engine/physics/space/Volume.h"

namespace engine::inline physics {

class Body;

/// A 3D shape that follows its object's position, rotation and scale. With no Body on or above it, it is scenery.
class Collider : public ColliderBase {
public:
    void Describe(Fields& fields) override;

    /// The middle of the shape, in the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }

    /// The nearest enabled Body on this object or above it, if any.
    Body* AttachedBody() const;

    const Volume& WorldVolume() const;
    Bounds3 Bounds() const { return WorldVolume().Bounds(); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    /// Sets the size of `volume` for an object of the given (positive) world scale.
    virtual void Measure(Vec3 scale, Volume& volume) const = 0;

private:
    Vec3 center{0};
    mutable Volume volume;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

private:
    void Measure(Vec3 scale, Volume& volume) const override;

    Vec3 size{1};
};

/// Stays round: it grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    void Measure(Vec3 scale, Volume& volume) const override;

    float radius = 0.5f;
};

/// Stands along its object's y axis. `height` includes the two round ends.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }

private:
    void Measure(Vec3 scale, Volume& volume) const override;

    float radius = 0.5f;
    float height = 2;
};

}  // namespace engine::inline physics
