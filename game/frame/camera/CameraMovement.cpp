#include "game/frame/camera/CameraMovement.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/frame/camera/NavBtn.h"
#include "game/frame/camera/SeenWhole.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/layout/UIAspectListener.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline frame {

namespace {

constexpr float DEFAULT_FOLLOW_TIME = 0.13f;
constexpr float REACHED_DISTANCE_SQUARED = 0.2f;
constexpr float RETURN_TIME = 1;
/// Each wall stands this far inside the room's edge.
constexpr float WALL_INSET = 1;

bool IsWorthMoving(float from, float to) {
    return std::abs(to - from) > 0.1f;
}

/// How far the room's first view may move from its left edge to frame what stands at its edges.
constexpr float FRAMING_REACH = 3;
constexpr float FRAMING_STEP = 0.01f;
/// How far an edge of the first view keeps at the least from what it leaves out or shows.
constexpr float FRAMING_CLEARANCE = 0.03f;
/// How far a moved view goes on into the stretch of views that frame the room, towards its middle, so that a toy that
/// sways or swells as it stands there does not reach the edge.
constexpr float FRAMING_SETTLE = 0.5f;
/// The frame after the one in which framing is asked for has all in the room started.
constexpr int FRAMING_DELAY = 2;

}  // namespace

void CameraMovement::FollowObject(Object& target, float zoomMultiplier, float zoomTime, float reachTime,
                                  bool moveWithZoom) {
    if (Instance()) Instance()->BeginFollowing(target, zoomMultiplier, zoomTime, reachTime, moveWithZoom);
}

void CameraMovement::StopFollowingObject(float zoomTime) {
    if (Instance()) Instance()->StopFollowing(zoomTime);
}

void CameraMovement::MultiplyZoom(float zoomMultiplier, float zoomTime) {
    if (Instance()) Instance()->ZoomMultiplier(zoomMultiplier, zoomTime);
}

void CameraMovement::ZoomTo(float orthSize, float zoomTime) {
    if (Instance()) Instance()->ZoomOrth(orthSize, zoomTime);
}

void CameraMovement::SetPosition(float positionX, bool clamp) {
    if (Instance()) Instance()->SetPositionX(positionX, clamp);
}

void CameraMovement::ScrollAtScreenEdge(float fingerX) {
    constexpr float SCREEN_PADDING_PIXELS = 128;
    constexpr float SCREEN_SCROLL_SPEED_MAX = 16;
    const float push = InverseLerp(Screen::Width() - SCREEN_PADDING_PIXELS, Screen::Width(), fingerX) -
                       InverseLerp(SCREEN_PADDING_PIXELS, 0, fingerX);
    if (Instance() && push != 0) Instance()->MovePosition(push * SCREEN_SCROLL_SPEED_MAX * Time::Delta());
}

void CameraMovement::Describe(Fields& fields) {
    fields.Optional("roomLowestPoint", roomLowestPoint);
    fields.Optional("roomHighestPoint", roomHighestPoint);
    fields.Optional("roomLeftPoint", roomLeftPoint);
    fields.Optional("roomRightPoint", roomRightPoint);
    fields.Optional("startLeftEdge", startLeftEdge);
}

void CameraMovement::OnCreated() {
    Singleton::OnCreated();
    cameraToMove = Owner().RequireComponent<Camera>();
    initY = Owner().Position().y;
    initOrthSize = cameraToMove->orthographicSize;
    if (startLeftEdge) Owner().SetX(*startLeftEdge + CamHalfWidth());
    halfWidthSeen = CamHalfWidth();
    Listen(Screen::OnResized(), [this] { OnResized(); });
}

// A view at an end of the room stays at that end as the room fits itself to the new shape. The first view is framed
// anew: at once, with the arrows where they stood, and again once they have taken their places for the new shape.
void CameraMovement::OnResized() {
    constexpr float AT_END = 1e-3f;
    const float x = Owner().Position().x;
    const bool atLeft = x <= ClampX(-INFINITY, halfWidthSeen) + AT_END;
    const bool atRight = x >= ClampX(INFINITY, halfWidthSeen) - AT_END;
    BaseRoomController::FitToScreen();
    halfWidthSeen = CamHalfWidth();
    if (opening) {
        Frame();
        framingIn = FRAMING_DELAY;
        return;
    }
    SetPositionX(atLeft ? -INFINITY : atRight ? INFINITY : x, true);
}

void CameraMovement::OpenFramed() {
    if (!startLeftEdge) return;
    opening = true;
    framingIn = FRAMING_DELAY;
}

// The arrows would take their places for the screen's shape only in the frame's layout step, which follows the ticks;
// they take them now instead, so that the view is framed with them where they will be drawn.
void CameraMovement::Frame() {
    Layout::Rebuild();
    for (const NavBtn* arrow : Object::FindComponents<NavBtn>())
        if (const auto place = arrow->Owner().GetComponent<UIAspectListener>()) place->UpdateRect();
    Owner().SetX(FramedX());
}

float CameraMovement::FramedX() const {
    const float halfWidth = CamHalfWidth();
    const float start = ClampX(*startLeftEdge + halfWidth, halfWidth);
    std::vector<Rect> things;
    for (const SeenWhole* thing : Object::FindComponents<SeenWhole>())
        if (const Rect bounds = thing->Bounds(); !bounds.IsEmpty()) things.push_back(bounds);
    // The arrows in world units, as they stand about the view's middle.
    std::vector<Rect> arrows;
    const Vec2 middle(Owner().Position().x, 0);
    for (const NavBtn* arrow : Object::FindComponents<NavBtn>()) {
        const Rect screen = arrow->Owner().RequireComponent<RectTransform>().ScreenRect();
        const Rect world = cameraToMove->ScreenToWorldTransform() * screen;
        arrows.push_back({world.min - middle, world.max - middle});
    }
    const auto frames = [&](float x, bool clearOfArrows) {
        if (ClampX(x, halfWidth) != x) return false;
        const float left = x - halfWidth;
        const float right = x + halfWidth;
        for (const Rect& thing : things) {
            const auto cuts = [&thing](float edge) {
                return edge > thing.min.x - FRAMING_CLEARANCE && edge < thing.max.x + FRAMING_CLEARANCE;
            };
            if (cuts(left) || cuts(right)) return false;
            if (!clearOfArrows || thing.max.x <= left || thing.min.x >= right) continue;
            for (const Rect& arrow : arrows)
                if (thing.Overlaps({arrow.min + Vec2(x, 0), arrow.max + Vec2(x, 0)})) return false;
        }
        return true;
    };
    // The nearest such view, and of two as near the one further right, which leaves the door the further out of sight;
    // then on towards the middle of the stretch of such views. A box round a thing is more than it draws, so where none
    // stands clear of the arrows as the boxes have it, one that cuts nothing will do.
    for (const bool clearOfArrows : {true, false}) {
        if (frames(start, clearOfArrows)) return start;
        for (int step = 1; step * FRAMING_STEP <= FRAMING_REACH; ++step) {
            for (const float towards : {1.f, -1.f}) {
                const float nearest = start + towards * step * FRAMING_STEP;
                if (!frames(nearest, clearOfArrows)) continue;
                float far = nearest;
                while (std::abs(far - nearest) < 2 * FRAMING_SETTLE &&
                       frames(far + towards * FRAMING_STEP, clearOfArrows))
                    far += towards * FRAMING_STEP;
                return (nearest + far) / 2;
            }
        }
    }
    return start;
}

void CameraMovement::Tick() {
    if (!touch || isZoomingToTarget || isFollowing || isMovingTransition) return;
    const float x = FingerOffset();
    MovePosition(std::exchange(lastX, x) - x);
    if (touch->HasEnded() || !InputManager::IsTouching()) ClearTouch();
}

// Following goes by the frame rather than by the physics step, whose slower beat would show as judder.
void CameraMovement::LateTick() {
    if (framingIn > 0) {
        --framingIn;
        if (framingIn == 0) Frame();
    }
    halfWidthSeen = CamHalfWidth();
    if (!isFollowing || moveWithZoom) return;
    if (!followTarget) return StopFollowing(RETURN_TIME);
    const Vec3 gap = followTarget->Position() - Owner().Position();
    UpdateFollowPosition(SmoothDamp(Owner().Position(), followTarget->Position(), currentVelocity, currentSmoothTime));
    if (glm::dot(gap, gap) <= REACHED_DISTANCE_SQUARED) currentSmoothTime = DEFAULT_FOLLOW_TIME;
}

void CameraMovement::BeginDragging(SharedTouch finger) {
    if (!draggingAllowed || isMovingTransition || PopupsManager::HasActivePopup()) return;
    touch = std::move(finger);
    lastX = FingerOffset();
    EndOpening();
}

float CameraMovement::MovePosition(float dx) {
    if (isMovingTransition) return 0;
    SetPositionX(Owner().Position().x + dx, true);
    return dx;
}

void CameraMovement::SetPositionX(float x, bool clamp) {
    EndOpening();
    Owner().SetX(clamp ? ClampX(x, CamHalfWidth()) : x);
}

void CameraMovement::MoveCameraTo(float x, float time, std::function<void()> onComplete, bool clamp) {
    if (isMovingTransition) {
        if (onComplete) onComplete();
        return;
    }
    // Each step aims anew, so that a window that changes shape on the way, and moves the room's ends, moves the end of
    // the glide with them.
    const auto end = [this, x, clamp] { return clamp ? ClampX(x, CamHalfWidth()) : x; };
    const float from = Owner().LocalPosition().x;
    const float wallToWall =
        BaseRoomController::RoomWidthLeft() + BaseRoomController::RoomWidthRight() - 2 * WALL_INSET;
    EndOpening();
    isMovingTransition = true;
    onGlideEnd = std::move(onComplete);
    Tween::Progress(Owner(), std::abs(Owner().Position().x - end()) / wallToWall * time,
                    [this, from, end](float t) { Owner().SetLocalX(LerpUnclamped(from, end(), t)); })
        .Ease(Ease::InOutSine)
        .OnComplete([this] { EndGlide(); });
}

void CameraMovement::BeginFollowing(Object& target, float zoomMultiplier, float zoomTime, float reachTime,
                                    bool movesWithZoom) {
    Interrupt([&] {
        isFollowing = true;
        moveWithZoom = movesWithZoom;
        followTarget = target;
        currentVelocity = Vec3(0);
        currentSmoothTime = reachTime;
        StartZoom(initOrthSize / zoomMultiplier, zoomTime);
    });
}

void CameraMovement::StopFollowing(float zoomTime) {
    Interrupt([&] {
        isFollowing = false;
        followTarget = nullptr;
        ClearTouch();
        if (IsWorthMoving(Owner().Position().y, initY)) Tween::MoveY(Owner(), initY, RETURN_TIME).Ease(Ease::InSine);
        if (!IsWorthMoving(cameraToMove->orthographicSize, initOrthSize)) return;
        Tween::Value(Owner(), cameraToMove->orthographicSize, initOrthSize, zoomTime, [this](float size) {
            UpdateZoom(size);
        }).Ease(Ease::InSine);
    });
}

void CameraMovement::ZoomOrth(float size, float time) {
    Interrupt([&] {
        moveWithZoom = false;
        StartZoom(size, time);
    });
}

float CameraMovement::ClampX(float x, float halfWidth) const {
    if (BaseRoomController::IsPresent()) {
        return Clamp(x, halfWidth - BaseRoomController::RoomWidthLeft(),
                     BaseRoomController::RoomWidthRight() - halfWidth);
    }
    if (!roomLeftPoint || !roomRightPoint) return x;
    return Clamp(x, roomLeftPoint->Position().x + halfWidth, roomRightPoint->Position().x - halfWidth);
}

float CameraMovement::FingerOffset() const {
    return cameraToMove->ScreenToWorld(touch->screenPos).x - Owner().Position().x;
}

Wait CameraMovement::GlideTo(float x, float time) {
    const auto arrived = std::make_shared<bool>(false);
    MoveCameraTo(x, time, [arrived] { *arrived = true; });
    return Until([arrived] { return *arrived; });
}

void CameraMovement::EndGlide() {
    isMovingTransition = false;
    if (const auto callback = std::exchange(onGlideEnd, nullptr)) callback();
}

void CameraMovement::Interrupt(const std::function<void()>& start) {
    EndOpening();
    Tween::CancelAll(Owner());
    isZoomingToTarget = false;
    start();
    EndGlide();
}

void CameraMovement::StartZoom(float size, float time) {
    if (!IsWorthMoving(cameraToMove->orthographicSize, size)) return;
    isZoomingToTarget = true;
    targetOrthSize = size;
    startZoomPos = Owner().Position();
    Tween::Value(Owner(), cameraToMove->orthographicSize, size, time, [this](float now) {
        UpdateZoom(now);
    }).OnComplete([this] { moveWithZoom = isZoomingToTarget = false; });
}

void CameraMovement::UpdateZoom(float size) {
    cameraToMove->orthographicSize = size;
    if (!moveWithZoom || !isZoomingToTarget || !followTarget) return SetPositionX(Owner().Position().x, true);
    const float span = std::abs(targetOrthSize - initOrthSize);
    const float t = span > 0 ? std::abs(size - initOrthSize) / span : 1;
    UpdateFollowPosition(Lerp(startZoomPos, followTarget->Position(), t));
}

void CameraMovement::UpdateFollowPosition(Vec3 target) {
    const float halfHeight = cameraToMove->orthographicSize;
    if (roomLowestPoint && roomHighestPoint) {
        // A view taller than the room's span, as at the start of a zoom, keeps to the floor: the bottom wins.
        const float lowest = roomLowestPoint->Position().y + halfHeight;
        target.y = Clamp(target.y, lowest, std::max(lowest, roomHighestPoint->Position().y - halfHeight));
    }
    Owner().SetPosition({ClampX(target.x, CamHalfWidth()), target.y, Owner().Position().z});
}

}  // namespace game::inline frame
