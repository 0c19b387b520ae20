#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/space/Joints.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

/// Drags a body on a spring: this object, which carries the joint, stays under the finger at a fixed depth.
class Dragging final : public Component {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

    void dragObject(Body& body, SharedTouch finger);
    void stopDragging();

private:
    Handle<SpringJoint> joint;
    float z = 0;
    SharedTouch touch;
};

}  // namespace game::inline frame
