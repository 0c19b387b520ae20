#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::inline physics {

class Body;

/// Pulls a connected body towards a point on this object. The pull is mutual when this object has a dynamic Body.
class SpringJoint final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Connects a body, or lets go of it with nullptr.
    void SetConnectedBody(Body* body);

private:
    void PhysicsTick() override;

    Handle<Body> connectedBody;
    Vec3 anchor{0};
    float spring = 10;
    float damper = 0.2f;
    float length = 0;  ///< The spring is slack within this distance.
};

/// Pins the Body on this object at the object's origin, where it swings about z and springs back, like a diving board.
/// It goes wherever the object's parent goes.
class SpringHinge final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void PhysicsTick() override;

    float frequency = 4;   ///< Swings per second.
    float damping = 0.2f;  ///< 0 swings for ever; 1 returns without overshooting.
    Handle<Body> body;
    Quat rest{1, 0, 0, 0};
};

}  // namespace engine::inline physics
