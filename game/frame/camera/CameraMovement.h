#pragma once

#include <functional>
#include <optional>

#include "engine/core/Tween.h"
#include "engine/input/PointerEvent.h"
#include "game/frame/Singleton.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

/// Moves the camera beside it: a finger scrolls it along the room, and scripted moments make it glide, or follow
/// something and zoom. The view never leaves the room sideways. The static operations do nothing without a camera.
class CameraMovement final : public Singleton<CameraMovement> {
public:
    static void FollowObject(Object& target, float zoomMultiplier, float zoomTime, float reachTime, bool moveWithZoom);
    static void StopFollowingObject(float zoomTime);
    static void MultiplyZoom(float zoomMultiplier, float zoomTime);
    static void ZoomTo(float orthSize, float zoomTime);
    static void SetPosition(float positionX, bool clamp);
    /// One frame of scrolling for a finger that carries something: the nearer a side of the screen, the faster.
    static void ScrollAtScreenEdge(float fingerX);
    static bool IsFollowing() { return Instance() && Instance()->isFollowing; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;
    void LateTick() override;

    /// Refused while dragging is not allowed, a glide runs or a popup is open.
    void BeginDragging(SharedTouch finger);
    void ClearTouch() { touch = nullptr; }
    bool IsDragging() const { return touch != nullptr; }
    void DraggingAllowed(bool allowed) { draggingAllowed = allowed; }
    void EnableDragging() { DraggingAllowed(true); }
    void DisableDragging() { DraggingAllowed(false); }

    /// Scrolls as far as the room allows. Gives back `dx` all the same, or 0 during a glide, which ignores this.
    float MovePosition(float dx);
    void SetPositionX(float x, bool clamp);
    /// Glides to `x`; `time` is what a glide from wall to wall would take. `onComplete` is always called: at once if
    /// a glide is already running, and early if a zoom or a follow cuts this one short.
    void MoveCameraTo(float x, float time, std::function<void()> onComplete = {}, bool clamp = true);
    /// The same, to be awaited.
    Wait GlideTo(float x, float time);

    /// A zoom multiplier is relative to the size at creation. With `moveWithZoom` the camera travels to the target as
    /// it zooms; otherwise it eases there in about `reachTime`.
    void BeginFollowing(Object& target, float zoomMultiplier, float zoomTime, float reachTime, bool moveWithZoom);
    /// Returns to the first height and size, and stays at its x.
    void StopFollowing(float zoomTime);
    void ZoomMultiplier(float multiplier, float time) { ZoomOrth(initOrthSize / multiplier, time); }
    void ZoomOrth(float size, float time);

    float CamHalfWidth() const { return cameraToMove->ViewHalfWidth(); }
    /// How much more a screen wider than the camera's least shape sees across, at the size of the camera's creation.
    float WidthBeyondLeast() const {
        return cameraToMove->WidthBeyondLeast() * initOrthSize / cameraToMove->orthographicSize;
    }
    /// The nearest x at which a view of this half width stays in the room.
    float ClampX(float x, float halfWidth) const;

    /// Opens the room on its first view: the left edge at `startLeftEdge`, moved as little as it takes for every
    /// `SeenWhole` to be in sight whole or not at all, and what is in sight to stand clear of the arrows at the sides.
    /// Where no such view lies within reach, the left edge stays. It is framed a frame after it is asked for, once all
    /// in the room has started, and anew whenever the screen changes shape: at once, and again a frame later, until
    /// something else places or moves it.
    void OpenFramed();

private:
    /// The finger's place in world units from the middle of the view.
    float FingerOffset() const;
    void EndGlide();
    void OnResized();
    /// Puts the view where FramedX() has it, with the HUD's arrows in their places for the screen's shape.
    void Frame();
    /// The x of the room's first view at the screen's present shape.
    float FramedX() const;
    /// What places or moves the view takes it over from the room's opening.
    void EndOpening() {
        opening = false;
        framingIn = 0;
    }
    /// Stops all tweens, then does `start`, and only then tells whoever waited for a glide.
    void Interrupt(const std::function<void()>& start);
    void StartZoom(float size, float time);
    void UpdateZoom(float size);
    void UpdateFollowPosition(Vec3 target);

    Handle<Camera> cameraToMove;
    /// How low and high a following view may look.
    Handle<Object> roomLowestPoint;
    Handle<Object> roomHighestPoint;
    /// The sideways limits of a scene that has no room controller.
    Handle<Object> roomLeftPoint;
    Handle<Object> roomRightPoint;
    /// Where the view's left edge stands as the scene opens, whatever the screen's shape, so that what stands beyond
    /// it starts out of sight.
    std::optional<float> startLeftEdge;
    float initY = 0;
    float initOrthSize = 0;
    /// The half width of the view before the screen last changed shape.
    float halfWidthSeen = 0;
    /// The view is the room's first one, which nothing has placed or moved since it opened.
    bool opening = false;
    /// In how many frames it is framed: at the end of the next whole one, once all in the room has started. 0 when it
    /// is not due.
    int framingIn = 0;

    bool draggingAllowed = true;
    SharedTouch touch;
    float lastX = 0;

    bool isMovingTransition = false;
    std::function<void()> onGlideEnd;

    bool isZoomingToTarget = false;
    float targetOrthSize = 0;
    Vec3 startZoomPos;

    bool isFollowing = false;
    bool moveWithZoom = false;
    Handle<Object> followTarget;
    Vec3 currentVelocity;
    float currentSmoothTime = 0;
};

/// Takes a press so that nothing above it does.
class TriggerCameraMovement final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override {}
};

}  // namespace game::inline frame
