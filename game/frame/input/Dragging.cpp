#include "game/frame/input/Dragging.h"

#include "engine/content/Fields.h"

namespace game::inline frame {

void Dragging::Describe(Fields& fields) {
    fields.Required("joint", joint);
    fields.Optional("z", z);
}

void Dragging::Tick() {
    // The camera looks straight along z, so every depth has the same x and y under the finger.
    if (touch) Owner().SetPosition({Vec2(Camera::Main()->ScreenToWorld(touch->screenPos)), z});
}

void Dragging::dragObject(Body& body, SharedTouch finger) {
    joint->SetConnectedBody(&body);
    touch = std::move(finger);
}

void Dragging::stopDragging() {
    joint->SetConnectedBody(nullptr);
    touch = nullptr;
}

}  // namespace game::inline frame
