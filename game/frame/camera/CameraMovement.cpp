#include "game/frame/camera/CameraMovement.h"

#include <algorithm>
#include <cmath>
#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/rooms/BaseRoomController.h"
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

// A view at an end of the room stays at that end as the room fits itself to the new shape.
void CameraMovement::OnResized() {
    constexpr float AT_END = 1e-3f;
    const float x = Owner().Position().x;
    const bool atLeft = x <= ClampX(-INFINITY, halfWidthSeen) + AT_END;
    const bool atRight = x >= ClampX(INFINITY, halfWidthSeen) - AT_END;
    BaseRoomController::FitToScreen();
    halfWidthSeen = CamHalfWidth();
    SetPositionX(atLeft ? -INFINITY : atRight ? INFINITY : x, true);
}

void CameraMovement::Tick() {
    if (!touch || isZoomingToTarget || isFollowing || isMovingTransition) return;
    const float x = FingerOffset();
    MovePosition(std::exchange(lastX, x) - x);
    if (touch->HasEnded() || !InputManager::IsTouching()) ClearTouch();
}

// Following goes by the frame rather than by the physics step, whose slower beat would show as judder.
void CameraMovement::LateTick() {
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
}

float CameraMovement::MovePosition(float dx) {
    if (isMovingTransition) return 0;
    SetPositionX(Owner().Position().x + dx, true);
    return dx;
}

void CameraMovement::SetPositionX(float x, bool clamp) {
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
