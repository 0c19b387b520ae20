/*
 * Plays random gestures until the virtual time is used up, and now and then checks that touches
 * still lead home. Gestures run their own frames, so time is counted by listening to OnFrame and
 * not by adding up lengths. Each choice is drawn from the monkey's own dice. A quit request ends
 * the play early.
 */
#include "tools/drive/Monkey.h"

#include "engine/content/SceneManager.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointers.h"
#include "tools/drive/Selector.h"
#include "tools/drive/Targets.h"
#include "tools/drive/WayHome.h"

namespace tools::inline drive {

std::vector<std::string> Monkey::Play(double seconds) {
    std::vector<std::string> scenes;
    int framesLeft = GameRun::FramesIn(seconds);
    // Also counts the frames of the walks home, which therefore use up playing time.
    const Subscription watching = game.OnFrame.Subscribe([&] {
        --framesLeft;
        const std::string scene = SceneManager::Active().name;
        if (std::ranges::find(scenes, scene) == scenes.end()) scenes.push_back(scene);
    });

    const glm::ivec2 size = Screen::Size();
    // A finger left down by earlier commands would make the first Down fail.
    hand.LiftAll();
    int framesToCheck = GameRun::FramesIn(CHECK_EVERY);
    while (framesLeft > 0 && !App::IsQuitRequested()) {
        const int before = framesLeft;
        Act();
        game.Wait(dice.Chance(0.1f) ? dice.Range(1.f, 3.f) : dice.Range(0.f, 0.4f));
        // A tap takes 4 frames and a wait of 0.2 seconds 12, so 3600 frames to the next check
        // become 3584. The walk home itself is not charged, because the count starts afresh after
        // it.
        framesToCheck -= before - framesLeft;
        if (framesToCheck <= 0 && framesLeft > 0) {
            CheckWayHome();
            framesToCheck = GameRun::FramesIn(CHECK_EVERY);
        }
    }
    // The old size comes back before the last check, with one frame for the game to take it in.
    Screen::SetSize(size.x, size.y);
    game.RunFrames(1);
    // After a quit request no more frames run, so a walk home could not get anywhere.
    if (!App::IsQuitRequested()) CheckWayHome();
    return scenes;
}

void Monkey::CheckWayHome() {
    const std::string stuck = GoHome(game, hand);
    if (!stuck.empty()) Fail("{}", stuck);
}

void Monkey::Act() {
    // The limits below add up: 45 parts in 100 are single taps, 8 bursts of taps, 22 drags, 13
    // swipes, 8 two-finger play, 2 pauses and 2 new window sizes.
    const int roll = dice.Range(0, 100);
    const Vec2 from = PickPoint(), to = PickPoint();
    if (roll < 45) {
        hand.Tap(from);
    } else if (roll < 53) {
        for (int taps = dice.Range(2, 6); taps > 0; --taps) hand.Tap(from);
    } else if (roll < 75) {
        hand.Drag(from, to, dice.Range(0.2f, 1.2f));
    } else if (roll < 88) {
        hand.Swipe(from, to, dice.Range(0.05f, 0.25f));
    } else if (roll < 96) {
        UseTwoFingers();
    } else if (roll < 98) {
        Interrupt();
    } else {
        Resize();
    }
}

void Monkey::UseTwoFingers() {
    for (const int finger : {0, 1}) hand.Down(PickPoint(), finger);
    for (const int finger : {0, 1}) hand.Move(PickPoint(), 0.2, finger);
    // Either finger may lift first; the other then moves on alone.
    const int first = dice.Range(0, 2);
    hand.Up(first);
    hand.Move(PickPoint(), 0.1, 1 - first);
    hand.Up(1 - first);
}

void Monkey::Interrupt() {
    // The worst moment for a pause is with something in hand.
    hand.Down(PickPoint());
    hand.Move(PickPoint(), 0.2);
    game.SetPaused(true);
    game.Wait(dice.Range(0.1f, 1.f));
    // The finger lifts while the game is still paused. Up also takes it off the hand's list,
    // without which the next Down would fail.
    hand.Up();
    game.SetPaused(false);
}

void Monkey::Resize() {
    static constexpr std::array<std::pair<int, int>, 5> SIZES{
        {{1024, 768}, {1280, 720}, {1280, 800}, {1680, 720}, {1920, 1080}}};
    const auto [width, height] = dice.Pick(SIZES);
    Screen::SetSize(width, height);
    game.RunFrames(1);
}

Vec2 Monkey::PickPoint() {
    std::vector<Vec2> points;
    if (dice.Chance(0.85f)) {
        for (const Object* object : ActiveObjects()) {
            if (!IsTouchable(*object) || !IsOnScreen(*object)) continue;
            // What lies behind a popup is not worth a touch.
            const Vec2 middle = HitArea(*object).Center();
            const PointerHit cover = Pointers::Raycast(middle, RaycastLayer::UI);
            // A hit on something inside the object, such as the label of a button, does not count
            // as cover.
            if (!cover || cover.object->IsInside(*object)) points.push_back(middle);
        }
    }
    // Any point of the window will do when the dice asked for none in particular or nothing
    // touchable was found.
    return points.empty() ? Vec2{dice.Value(), dice.Value()} * Screen::Size() : dice.Pick(points);
}

}  // namespace tools::inline drive
