#pragma once

#include <memory>

#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "game/Game.h"

namespace game::inline frame {

enum class TouchGesture { None, Swipe };

/// One finger, from touching down until it lifts. The dispatcher refreshes it every frame, so receivers keep it and
/// poll it; afterwards it simply stops changing.
class OrvaTouch {
public:
    OrvaTouch(const Touch& touch, Handle<Camera> camera);
    /// For a pointer that is no finger.
    OrvaTouch(Vec2 screenPosition, Handle<Camera> camera) : OrvaTouch(Touch{.position = screenPosition}, camera) {}

    /// Works out the positions from `touch` again.
    void UpdatePos();

    /// A finger that was cancelled or has vanished counts as lifted, too.
    bool HasEnded() const { return touch.phase == TouchPhase::Ended; }

    Touch touch;
    /// In the world, at the camera's own depth.
    Vec3 pos;
    Vec3 startPos;
    Vec2 screenPos;
    bool active = true;
    TouchGesture gesture = TouchGesture::None;
    /// How far it had come when it was tested for a swipe.
    float swipeDistance = 0;
    /// Game time.
    double startTime;

private:
    Handle<Camera> camSpace;
    bool swipeTested = false;
};

using SharedTouch = std::shared_ptr<const OrvaTouch>;

/// Whatever takes touches from the dispatcher, on its own collider or on a descendant's.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    virtual void OnTouch(const SharedTouch& touch) = 0;
};

}  // namespace game::inline frame
