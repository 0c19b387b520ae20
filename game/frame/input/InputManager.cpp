/*
 * Gives each new finger to the receiver under it and keeps a shared record of it up to date until
 * it ends. Every tick, unless input is blocked, new touches are handed out first and then all the
 * records are refreshed, so receivers follow a finger through the record they were given. The
 * static queries stand apart: they read the first touch straight from the engine, whether or not
 * input is blocked.
 */
#include "game/frame/input/InputManager.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/physics/Physics2D.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/colliders/Collideable.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline frame {

namespace {

constexpr int BEFORE_RECEIVERS = -100;

struct State {
    Event<bool> onInputStateChanged;
};

const Touch* FirstTouch() {
    return Input::Touches().empty() ? nullptr : &Input::Touches().front();
}

// Looks for a receiver on the object or its parents. The result tells whether one was found, not
// what it did with the touch.
bool MatchObject(const Object& object, const SharedTouch& record) {
    auto* touchable = object.GetComponentInParent<ITouchable>();
    if (touchable) Guarded([&] { touchable->OnTouch(record); }, dynamic_cast<Component*>(touchable));
    return touchable != nullptr;
}

}  // namespace

InputManager::InputManager() {
    SetStartOrder(BEFORE_RECEIVERS);
}

Event<bool>& InputManager::OnInputStateChanged() {
    return Global<State>().onInputStateChanged;
}

std::optional<Vec2> InputManager::GetTouch() {
    return IsTouching() ? std::optional(FirstTouch()->position) : std::nullopt;
}

std::optional<Vec3> InputManager::GetTouchWorld(float distanceFromCamera) {
    if (!IsTouching()) return std::nullopt;
    return Camera::Main()->ScreenToWorld(FirstTouch()->position, distanceFromCamera);
}

std::optional<Vec2> InputManager::GetTouchDelta() {
    return IsTouching() ? std::optional(FirstTouch()->delta) : std::nullopt;
}

bool InputManager::IsTouching() {
    return FirstTouch() != nullptr;
}

bool InputManager::IsTouchStart() {
    return IsTouching() && FirstTouch()->phase == TouchPhase::Began;
}

bool InputManager::IsTouchEnd() {
    return IsTouching() && FirstTouch()->IsOver();
}

void InputManager::Describe(Fields& fields) {
    fields.Optional("gameType", gameType);
    fields.Optional("gameCamera", gameCamera);
}

void InputManager::Tick() {
    if (IsBlocked()) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        const auto record = std::make_shared<OrvaTouch>(touch, gameCamera ? gameCamera : Camera::Main());
        // A touch that nobody took is not tracked.
        if (HandOut(record)) touches.push_back(record);
    }
    RefreshTouches();
}

void InputManager::SetInputEnabled(bool enabled) {
    // Listeners run before the flag changes, and also when there is no instance.
    OnInputStateChanged().Raise(enabled);
    if (Instance()) Instance()->isInputEnabled = enabled;
}

bool InputManager::IsBlocked() const {
    return !isInputEnabled || (gameType == GameType::MainMap && PopupsManager::HasActivePopup());
}

// Tries the UI, then a plain collider, then the floor and drop targets. The result tells whether
// the record needs tracking.
bool InputManager::HandOut(const SharedTouch& record) {
    if (const PointerHit element = Pointers::Raycast(record->screenPos, RaycastLayer::UI)) {
        // A UI element stops the touch here even if it has no receiver, so nothing behind it is
        // touched or scrolled.
        return MatchObject(*element.object, record);
    }
    const Collider2D* collider = Physics2D::OverlapPoint(record->pos);
    // A collider without the `Collideable` mark keeps the touch to itself: the room does not
    // scroll, even if no receiver is found.
    if (collider && !collider->GetComponent<Collideable>()) return MatchObject(collider->Owner(), record);

    // The floor scrolls the room. So does a drop target, which is touched as well.
    const Handle<CameraMovement> camera = CameraMovement::Instance();
    if (camera) camera->BeginDragging(record);
    if (collider) MatchObject(collider->Owner(), record);
    return camera || collider;
}

void InputManager::RefreshTouches() {
    // Removes records that ended in an earlier call. One that ends below stays listed until the
    // next call, and holders of the shared pointer keep it beyond that.
    std::erase_if(touches, [](const auto& record) { return !record->active; });
    for (const auto& record : touches) {
        const Touch* now = Input::FindTouch(record->touch.fingerId);
        if (now) record->touch = *now;
        record->UpdatePos();
        if (now && !now->IsOver()) continue;
        // Reached when the finger is over or the engine no longer knows it. A vanished finger
        // keeps its last position and is marked as ended, so its holders still see an end.
        record->touch.phase = TouchPhase::Ended;
        record->active = false;
    }
}

}  // namespace game::inline frame
