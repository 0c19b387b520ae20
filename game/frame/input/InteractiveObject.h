#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/physics/plane/Collider2D.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

BOOST_DEFINE_ENUM_CLASS(InteractionDetectType, PointerEvent, OrvaTouch)

/// Base of a world object that is pressed, either through pointer events or through the dispatcher's touches. With
/// the latter only `OnTouchBegin` is called, and the subclass polls `orvaTouch` for the rest.
class InteractiveObject : public Component,
                          public ITouchable,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler {
public:
    /// A switch of their own for objects of this family that ask `CanTouch`.
    static void EnableInput();
    static void DisableInput();
    static bool CanTouch();

    void Describe(Fields& fields) override;
    void OnTouch(const SharedTouch& touch) override;
    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnPointerClick(const PointerEvent& event) final;

    /// Whether one of the 2D colliders on its own object lies under this pixel.
    bool ContainsPoint(Vec2 screenPoint) const;
    /// The widest of them, if any.
    Collider2D* GetBiggestCollider() const;
    Rect GetBiggestCollBounds() const;

protected:
    virtual void OnClick(Vec3 worldPosition) = 0;
    virtual void OnTouchBegin(Vec3 worldPosition) = 0;
    virtual void OnTouchEnd(Vec3 worldPosition) = 0;

    InteractionDetectType detectType = InteractionDetectType::PointerEvent;
    SharedTouch orvaTouch;
};

}  // namespace game::inline frame
