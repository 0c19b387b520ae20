#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

class CameraMovement;

/// An arrow that scrolls the room for as long as a finger holds it. It fades away where the room ends.
class NavBtn final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;
    void OnDeactivated() override { touch = nullptr; }
    void OnTouch(const SharedTouch& finger) override { touch = finger; }

private:
    /// Whether the room goes on beyond the view, the way that the arrow points.
    bool LeadsOn(const CameraMovement& camera) const;

    /// In world units a second; negative scrolls to the left.
    float speed = 0;
    /// The arrow's plate and its picture, faded together; touches pass through it while it is faded.
    Handle<CanvasGroup> look;
    SharedTouch touch;
};

}  // namespace game::inline frame
