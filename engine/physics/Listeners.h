#pragma once

#include "engine/core/Math.h"

namespace engine::inline physics {

class Collider;
class Collider2D;

/// Two solid colliders touching, as one of them sees it. It is valid for the length of the notification.
template <class ColliderType, class Vector>
struct BasicContact {
    ColliderType& self;
    ColliderType& other;
    Vector point;
    Vector normal;            ///< Points away from `other`: up, for something that lies on a floor.
    Vector relativeVelocity;  ///< Of `other` as seen from `self`, before the impact.
};

using Contact = BasicContact<Collider, Vec3>;
using Contact2D = BasicContact<Collider2D, Vec2>;

// A component that implements one of these hears of the colliders on its own object and of those attached to a body on
// it, even while the component is disabled. Each pair gets Begin in its first physics step, Stay in every later one and
// End when it parts or one of the two is switched off. There is no End for a collider that was destroyed.

/// Solid against solid, where at least one has a dynamic Body.
class IContactListener {
public:
    virtual ~IContactListener() = default;
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
};

/// A trigger against any collider, where at least one has a Body, kinematic or not.
class IOverlapListener {
public:
    virtual ~IOverlapListener() = default;
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
};

/// Solid against solid, where at least one has a dynamic Body2D.
class IContactListener2D {
public:
    virtual ~IContactListener2D() = default;
    virtual void OnContactBegin2D(const Contact2D&) {}
    virtual void OnContactStay2D(const Contact2D&) {}
    virtual void OnContactEnd2D(const Contact2D&) {}
};

/// A trigger against any 2D collider; neither needs a body.
class IOverlapListener2D {
public:
    virtual ~IOverlapListener2D() = default;
    virtual void OnOverlapBegin2D(Collider2D& /*other*/) {}
    virtual void OnOverlapStay2D(Collider2D& /*other*/) {}
    virtual void OnOverlapEnd2D(Collider2D& /*other*/) {}
};

}  // namespace engine::inline physics
