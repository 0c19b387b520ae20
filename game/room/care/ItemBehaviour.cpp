/*
 * Lets a HUD item be dragged over the room and dropped on a character. OnTouch starts the drag,
 * and Tick moves the item with the finger and calls TryConsume on release. CancelInteraction then
 * sends it gliding back to initialPos, unless it was used up, when it pops up there anew. The
 * state goes from None to Dragging to Returning and back to None, and a new touch may break into
 * the return.
 */
#include "game/room/care/ItemBehaviour.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomUIManager.h"

namespace game::inline room {

namespace {

/// In units a second, at the very edge.
constexpr float SCROLL_SPEED = 16;
constexpr float RETURN_TIME = 1;
constexpr float HELD_SCALE = 1.15f;
constexpr float SCALE_TIME = 0.3f;

constexpr Vec2 SEARCH_AREA{1, 1};
constexpr size_t MAX_COLLIDERS = 10;
constexpr std::string_view BUBBLE_TAG = "MindBubble";

constexpr float BURST_DISTANCE = 5;
constexpr float BURST_LIFETIME = 3;

/// From -1 at the left edge, through 0 away from both, to 1 at the right edge.
float EdgePull(float x) {
    const float right = Screen::Width() - ItemBehaviour::SCREEN_PADDING;
    // With a width of 1000 and a padding of 100, x = 950 gives (950 - 900) / 100 = 0.5, and x = 50
    // gives -0.5.
    return (x - Clamp(x, ItemBehaviour::SCREEN_PADDING, right)) / ItemBehaviour::SCREEN_PADDING;
}

}  // namespace

void ItemBehaviour::Describe(Fields& fields) {
    fields.Required("img", img);
    fields.Optional("furniture", furniture);
}

void ItemBehaviour::OnStarted() {
    initialPos = RectOf(*this).AnchoredPosition();
    if (const auto hud = BaseRoomController::UiManager())
        Listen(hud->OnResetDraggableItems, [this] { CancelInteraction(); });
}

void ItemBehaviour::Tick() {
    if (state == ItemState::Returning) ReturningUpdate();
    if (state != ItemState::Dragging) return;

    // While input is switched off, a touch is not told that its finger has lifted.
    const bool isReleased = touch->HasEnded() || Input::Touches().empty();
    // Moves the item even on the releasing frame, so that TryConsume judges its last position.
    DraggingUpdate();
    if (!isReleased) return;

    // Has to come before CancelInteraction, which drops the touch and leaves the dragging state.
    const bool isUsedUp = TryConsume();
    CancelInteraction();
    if (!isUsedUp) return;
    RectOf(*this).SetAnchoredPosition(initialPos);
    PopIn();
}

void ItemBehaviour::OnAppFocus(bool focused) {
    if (!focused) CancelInteraction();
}

void ItemBehaviour::OnTouch(const SharedTouch& newTouch) {
    touch = newTouch;
    state = ItemState::Dragging;
    // Keeps the item from jumping to the finger: an item at (300, 200) touched at (310, 190) stays
    // (-10, 10) away from it.
    touchOffset = Vec2(Owner().Position()) - touch->screenPos;
    SoundController::PlaySound(Sounds::Pop);
    ScaleTo(HELD_SCALE);
}

void ItemBehaviour::CancelInteraction() {
    if (state != ItemState::Dragging) return;
    state = ItemState::Returning;
    timer = 0;
    touch = nullptr;
    ScaleTo(1);
}

void ItemBehaviour::PlayAttentionEffect() {
    SoundController::PlaySound(Sounds::BoxOpen);
    const Template stars = BaseRoomController::TemplateStarExplode();
    if (!stars) return;
    const Handle<Camera> camera = Camera::Main();
    Instantiate(stars, camera->ScreenToWorld(Owner().Position(), BURST_DISTANCE), &camera->Owner())
        .Destroy(BURST_LIFETIME);
}

void ItemBehaviour::DraggingUpdate() {
    Owner().SetPosition(Vec3(touch->screenPos + touchOffset, 0));
    const float pull = EdgePull(touch->screenPos.x);
    if (const auto camera = CameraMovement::Instance(); camera && pull != 0)
        camera->MovePosition(pull * SCROLL_SPEED * Time::Delta());
}

void ItemBehaviour::ReturningUpdate() {
    timer += Time::Delta();
    RectTransform& rect = RectOf(*this);
    // Blends from where the item is now, not from where it was let go, by a growing share: half a
    // second in, one frame covers half of what is left.
    rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), initialPos, timer / RETURN_TIME));
    if (timer >= RETURN_TIME) state = ItemState::None;
}

IRoomCharacter* ItemBehaviour::TryGetBehaviour(std::string_view tag, bool checkMindBubble) const {
    std::array<Collider2D*, MAX_COLLIDERS> buffer{};
    const Vec2 point = Camera::Main()->ScreenToWorld(Owner().Position());

    IRoomCharacter* first = nullptr;
    for (const Collider2D* const collider : Physics2D::OverlapBox(point, SEARCH_AREA, buffer)) {
        const Object& hit = collider->Owner();
        if (!hit.HasTag(tag) && !(checkMindBubble && hit.HasTag(BUBBLE_TAG))) continue;
        auto* const character = hit.GetComponentInParent<IRoomCharacter>();
        // A character that can eat is returned at once; otherwise the first one found is, or null
        // if there is none.
        if (character && character->CanEat()) return character;
        if (!first) first = character;
    }
    return first;
}

void ItemBehaviour::ShowFurniture(bool shown) const {
    for (Object* const piece : furniture) piece->SetActive(shown);
}

void ItemBehaviour::PopIn() {
    Owner().SetLocalScale(0);
    ScaleTo(1);
}

void ItemBehaviour::ScaleTo(float scale) {
    // Without this, a running tween, such as the shrinking that CancelInteraction starts just
    // before PopIn, would fight the new one over the scale.
    scaling.Cancel();
    scaling = Tween::Scale(Owner(), scale, SCALE_TIME).Ease(Ease::OutBack);
}

}  // namespace game::inline room
