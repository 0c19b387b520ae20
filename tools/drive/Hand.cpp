/*
 * Turns gestures into finger events and runs frames after each event, so that the game gets to see
 * it. The map holds the latest point of each finger that is down. Down adds an entry and fails if
 * there is one already, while Move and Up fail without one, so calls for a finger must come in
 * that order.
 */
#include "tools/drive/Hand.h"

#include "engine/input/InputFeed.h"

namespace tools::inline drive {

namespace {

constexpr int TAP_FRAMES = 3;
constexpr double REST_SECONDS = 0.3;

}  // namespace

void Hand::Down(Vec2 point, int finger) {
    if (!fingers.emplace(finger, point).second) Fail("finger {} is down already", finger);
    InputFeed::FingerDown(finger, point);
    game.RunFrames(1);
}

void Hand::Move(Vec2 point, double seconds, int finger) {
    const Vec2 from = std::exchange(PositionOf(finger), point);
    // Even a move of no length gets one frame. In 0.05 seconds the finger stops at 1/3, 2/3 and
    // 3/3 of the way, so it ends exactly on `point`.
    const int frames = std::max(1, GameRun::FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(finger, Lerp(from, point, static_cast<float>(frame) / frames));
        game.RunFrames(1);
    }
}

void Hand::Up(int finger) {
    InputFeed::FingerUp(finger, PositionOf(finger));
    fingers.erase(finger);
    game.RunFrames(1);
}

void Hand::Tap(Vec2 point, int finger) {
    Down(point, finger);
    // Down has run one of the frames already.
    game.RunFrames(TAP_FRAMES - 1);
    Up(finger);
}

void Hand::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    Move(to, seconds);
    Release();
}

void Hand::Swipe(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    Move(to, seconds);
    Up();
}

void Hand::Release() {
    game.Wait(REST_SECONDS);
    Up();
}

void Hand::LiftAll() {
    while (!fingers.empty()) Up(fingers.begin()->first);
}

Vec2& Hand::PositionOf(int finger) {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) Fail("finger {} is not down", finger);
    return found->second;
}

}  // namespace tools::inline drive
