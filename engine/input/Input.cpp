/*
 * Queues what `InputFeed` is told and publishes it once a frame as the snapshot that `Input`
 * reads, all in one global `State`. Fingers go to the tracker, keys and text to waiting lists.
 * `InputFeed::Advance` moves the touches on first, because the primary pointer is picked from the
 * fresh touch list, and then the keys and the text.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "engine/core/Global.h"
#include "engine/input/InputFeed.h"
#include "engine/input/TouchTracker.h"

namespace engine::inline input {
namespace {

using Keys = std::vector<std::string>;

struct KeyChange {
    std::string key;
    bool down;
};

struct State {
    TouchTracker tracker;
    std::optional<int> primaryId;
    Vec2 primaryPosition{};

    std::vector<KeyChange> waitingKeys;
    Keys held, wentDown, wentUp;
    std::string waitingText, text;
};

// The lambda takes unsigned chars because tolower is undefined for negative values, which UTF-8
// bytes above 127 would be where char is signed.
bool SameKey(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool Contains(const Keys& keys, std::string_view key) {
    return std::ranges::any_of(keys, [key](const std::string& other) { return SameKey(key, other); });
}

// Null before the first touch and once the primary finger has left the list: its id is kept until
// another touch takes over.
const Touch* Primary() {
    const std::optional<int> id = Global<State>().primaryId;
    return id ? Input::FindTouch(*id) : nullptr;
}

// Touches are listed oldest first, so a front touch that has just begun has no older finger beside
// it. When the first of two fingers leaves, the second moves to the front but is past Began, so it
// does not become primary. With no primary touch listed, the last position stays.
void FollowPrimary(State& state) {
    const auto touches = state.tracker.Touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) state.primaryId = touches.front().fingerId;
    if (const Touch* primary = Primary()) state.primaryPosition = primary->position;
}

void AdvanceKeys(State& state) {
    state.wentDown.clear();
    state.wentUp.clear();
    for (const KeyChange& change : state.waitingKeys) {
        // Drops a change that repeats the known state, so a key-down repeated while the key is
        // held is no second press. A press and release taken in together put the key in both
        // `wentDown` and `wentUp`, and leave it out of `held`.
        if (change.down == Contains(state.held, change.key)) continue;
        (change.down ? state.wentDown : state.wentUp).push_back(change.key);
        if (change.down) {
            state.held.push_back(change.key);
        } else {
            std::erase_if(state.held, [&change](const std::string& other) { return SameKey(change.key, other); });
        }
    }
    state.waitingKeys.clear();
    state.text = state.waitingText;
    state.waitingText.clear();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return Global<State>().tracker.Touches();
}

const Touch* Input::FindTouch(int fingerId) {
    const auto touches = Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool Input::PrimaryWentDown() {
    return Primary() && Primary()->phase == TouchPhase::Began;
}
bool Input::PrimaryWentUp() {
    return Primary() && Primary()->IsOver();
}
Vec2 Input::PrimaryPosition() {
    return Global<State>().primaryPosition;
}

void Input::SetMultiTouch(bool enabled) {
    Global<State>().tracker.multiTouch = enabled;
}

bool Input::KeyWentDown(std::string_view key) {
    return Contains(Global<State>().wentDown, key);
}
bool Input::KeyIsHeld(std::string_view key) {
    return Contains(Global<State>().held, key);
}
bool Input::KeyWentUp(std::string_view key) {
    return Contains(Global<State>().wentUp, key);
}
const std::string& Input::TypedText() {
    return Global<State>().text;
}

void InputFeed::FingerDown(Finger finger, Vec2 position) {
    Global<State>().tracker.Queue({TouchTracker::Action::Down, finger, position});
}

void InputFeed::FingerMove(Finger finger, Vec2 position) {
    Global<State>().tracker.Queue({TouchTracker::Action::Move, finger, position});
}

void InputFeed::FingerUp(Finger finger, Vec2 position) {
    Global<State>().tracker.Queue({TouchTracker::Action::Up, finger, position});
}

void InputFeed::CancelAll() {
    State& state = Global<State>();
    state.tracker.CancelAll();
    state.waitingKeys.clear();
    // `KeyUp` only queues, so `held` does not change under this loop, and the next frame reports
    // these keys as gone up.
    for (const std::string& key : state.held) KeyUp(key);
}

void InputFeed::KeyDown(std::string_view key) {
    Global<State>().waitingKeys.push_back({std::string(key), true});
}
void InputFeed::KeyUp(std::string_view key) {
    Global<State>().waitingKeys.push_back({std::string(key), false});
}
void InputFeed::Text(std::string_view utf8) {
    Global<State>().waitingText += utf8;
}

void InputFeed::Advance() {
    State& state = Global<State>();
    state.tracker.Advance();
    FollowPrimary(state);
    AdvanceKeys(state);
}

}  // namespace engine::inline input
