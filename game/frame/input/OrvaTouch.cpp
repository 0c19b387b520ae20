#include "game/frame/input/OrvaTouch.h"

#include "engine/core/Time.h"

namespace game::inline frame {

namespace {

/// A finger swipes if it has come this far, in world units, when it is this old.
constexpr float SWIPE_DISTANCE = 0.2f;
constexpr double SWIPE_TEST_AGE = 0.05;

}  // namespace

OrvaTouch::OrvaTouch(const Touch& touch, Handle<Camera> camera)
    : touch(touch), startTime(Time::Now()), camSpace(camera) {
    UpdatePos();
    startPos = pos;
}

void OrvaTouch::UpdatePos() {
    if (!camSpace) return;
    screenPos = touch.position;
    pos = camSpace->ScreenToWorld(screenPos);
    if (swipeTested || Time::Now() - startTime <= SWIPE_TEST_AGE) return;
    swipeTested = true;
    swipeDistance = glm::distance(Vec2(startPos), Vec2(pos));
    if (swipeDistance >= SWIPE_DISTANCE) gesture = TouchGesture::Swipe;
}

}  // namespace game::inline frame
