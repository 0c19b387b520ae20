/*
 * Lists active cameras with the Stage and converts between screen, viewport and world. All the
 * conversions rest on ScreenToWorldTransform: the way back is its inverse, and the viewport forms
 * scale by the screen's size. ViewHalfHeight feeds it the zoom, so a change there moves drawing
 * and picking alike.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/Stage.h"

namespace engine::inline render {

Handle<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Stage::Get().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("minAspect", minAspect);
    fields.Optional("background", background);
}

void Camera::Validate() {
    if (orthographicSize <= 0) throw std::invalid_argument("orthographicSize must be above zero");
    if (minAspect < 0) throw std::invalid_argument("minAspect must not be below zero");
}

void Camera::OnActivated() {
    Stage::Get().cameras.push_back(this);
}

void Camera::OnDeactivated() {
    std::erase(Stage::Get().cameras, this);
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

bool Camera::SeesMoreAbove() const {
    const float aspect = Aspect();
    // An aspect of 0 is ruled out because ViewHalfHeight divides by it.
    return aspect > 0 && aspect < minAspect;
}

float Camera::ViewHalfHeight() const {
    // With a size of 5, a minAspect of 1.5 and an aspect of 0.75, this is 5 * 1.5 / 0.75 = 10. The
    // half width is then 7.5, just as on a screen of minAspect.
    return SeesMoreAbove() ? orthographicSize * minAspect / Aspect() : orthographicSize;
}

Affine Camera::ScreenToWorldTransform() const {
    // Only the camera's turn within the plane counts; normalising keeps a tilt from changing the
    // scale.
    const Vec2 facing = Normalized(Vec2(Owner().Rotation() * Vec3(1, 0, 0)));
    const float halfHeight = ViewHalfHeight();
    const Vec2 right = facing * (2 * halfHeight / Screen::Height()), up{-facing.y, facing.x};
    // Raises the middle by what the half height gained. If that grew from 5 to 10, the middle goes
    // up by 5 and the bottom edge stays 5 below the camera.
    const Vec2 middle = Vec2(Owner().Position()) + up * (halfHeight - orthographicSize);
    // The screen's middle is moved to the origin first, so that the view turns and scales about
    // it.
    return Affine(right, {-right.y, right.x}, middle) * Affine::At(-Screen::Size() / 2.f);
}

Affine Camera::WorldToScreenTransform() const {
    return ScreenToWorldTransform().Inverse();
}

Rect Camera::ViewBounds() const {
    return ScreenToWorldTransform() * Screen::Bounds();
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return {WorldToScreenTransform() * Vec2(world), world.z - Owner().Position().z};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float distance) const {
    return {ScreenToWorldTransform() * screen, Owner().Position().z + distance};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    return WorldToScreen(world) / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec2 viewport, float distance) const {
    return ScreenToWorld(viewport * Screen::Size(), distance);
}

}  // namespace engine::inline render
