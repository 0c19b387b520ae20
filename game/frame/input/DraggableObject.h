#pragma once

#include "game/frame/input/InteractiveObject.h"

namespace game::inline frame {

/// Follows the finger at its own depth, and flies back to where it began when let go.
class DraggableObject : public InteractiveObject {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    virtual void BeginDragging(Vec3 touchPosition);
    virtual void EndDragging() { isDragging = false; }
    virtual void HandleDragging(Vec2 screenPosition);
    virtual void HandleReturnBack();

    Event<> OnItemReturned;
    bool draggingEnabled = true;
    /// Units a second; if it is 0 at creation, the object stays where it is dropped.
    float returnSpeed = 25;

protected:
    void OnClick(Vec3) override {}
    void OnTouchBegin(Vec3 worldPosition) override;
    void OnTouchEnd(Vec3 worldPosition) override;

    Vec3 initPos;
    /// From the object to the point where it was grabbed.
    Vec3 offset;
    bool isDragging = false;
    bool isReturned = true;
    bool returnOnRelease = true;
};

}  // namespace game::inline frame
