/*
 * Shows one picture in a bubble that grows, shrinks, pulses or bobs. The Show methods choose a
 * type and a picture and hand over to Open, which only sets the target state; Tick then eases
 * scale and height towards it frame by frame. Hiding merely clears the flag, so the bubble is
 * still drawn while it shrinks.
 */
#include "game/creatures/MindBubble.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomUIManager.h"
#include "game/room/care/ItemFoodBox.h"

namespace game::inline creatures {

namespace {

constexpr float FLOAT_SIZE = 0.03f;
constexpr float FLOAT_VELOCITY = 5;
/// The side of the square that a picture is fitted into.
constexpr float ICON_SIZE = 0.9f;
constexpr float TOO_SMALL_TO_SEE = 0.01f;

}  // namespace

void MindBubble::Describe(Fields& fields) {
    fields.Required("icons", icons);
    fields.Required("communicateIcons", communicateIcons);
    fields.Required("iconPlaceholder", iconPlaceholder);
    fields.Required("boxCollider2D", boxCollider2D);
    fields.Optional("animalBaby", animalBaby);
    fields.Optional("displayTime", displayTime);
    fields.Optional("smoothTime", smoothTime);
    fields.Optional("maxScale", maxScale);
    fields.Optional("pulsateScale", pulsateScale);
    fields.Optional("pulsateFrequency", pulsateFrequency);
    fields.Optional("depth", depth);
}

void MindBubble::OnCreated() {
    restY = Owner().LocalPosition().y;
    Owner().SetLocalScale(0);
}

void MindBubble::Tick() {
    // Done even while hidden, since the bubble moves along with its creature.
    if (depth) Owner().SetPosition({Vec2(Owner().Position()), *depth});
    if (!isShowing && scale == 0) return;

    const auto wave = [](float speed) { return static_cast<float>(std::sin(Time::Now() * speed)); };
    const bool pulses = isShowing && bubbleType == MindBubbleType::GrowUp;
    const bool bobs = isShowing && bubbleType == MindBubbleType::VivletHint;
    if (pulses || bobs) boxCollider2D->SetEnabled(true);

    // With the default values a pulsing bubble swings between 1.75 and 2.25.
    const float fullScale = maxScale + (pulses ? wave(pulsateFrequency) * pulsateScale : 0);
    scale = SmoothDamp(scale, isShowing ? fullScale : 0, scaleVelocity, smoothTime);
    // Smoothing only creeps towards zero; snapping to it lets the early return above take effect.
    if (!isShowing && scale < TOO_SMALL_TO_SEE) scale = 0;
    Owner().SetLocalScale(scale);

    const float y = restY + (bobs ? wave(FLOAT_VELOCITY) * FLOAT_SIZE : 0);
    // When the bobbing stops, this eases the bubble back to its resting height.
    Owner().SetLocalY(SmoothDamp(Owner().LocalPosition().y, y, floatVelocity, smoothTime));

    // The other types have no countdown and stay until Hide is called.
    if (bubbleType != MindBubbleType::AdultFeed && bubbleType != MindBubbleType::Communicate) return;
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) Hide();
}

void MindBubble::OnTouch(const SharedTouch& touch) {
    if (animalBaby) animalBaby->OnTouch(touch);
    if (parentTouchable) parentTouchable->OnTouch(touch);
}

void MindBubble::Show(MindBubbleState state, float customTime) {
    SetBubbleType(state);
    // An adult's hunger shows food that is available in the room's food box. Without a room UI it
    // falls back on the fixed icon, and `at` throws if the state has none.
    const auto hud = state == MindBubbleState::AdultEat ? BaseRoomController::UiManager() : nullptr;
    Open(hud ? hud->FoodBox()->GetAvailableFoodSprite() : icons.at(state), customTime);
}

void MindBubble::ShowRandomEmoji(float customTime) {
    bubbleType = MindBubbleType::Communicate;
    Open(Random::Pick(communicateIcons), customTime);
}

void MindBubble::ShowCustom(const Picture& image) {
    bubbleType = MindBubbleType::VivletHint;
    Open(image, 0);
}

// Public, so the type can change without opening the bubble; CanGrowUp then answers by the new
// type even while it is hidden.
void MindBubble::SetBubbleType(MindBubbleState state) {
    using enum MindBubbleState;
    switch (state) {
        case BabyEat: bubbleType = MindBubbleType::Feed; break;
        case AdultEat:
        case Boombox: bubbleType = MindBubbleType::AdultFeed; break;
        case Growup: bubbleType = MindBubbleType::GrowUp; break;
        case Love:
        case Heart:
        case Happy: bubbleType = MindBubbleType::Communicate; break;
        // Keeps whatever type the bubble had before.
        case Poop: break;
    }
}

void MindBubble::Open(const Picture& image, float customTime) {
    isShowing = true;
    timeLeft = customTime != 0 ? customTime : displayTime;

    // Whatever its size and pivot, the picture fills the middle of the bubble.
    const Rect ink = image.InkBounds();
    // The longer side decides: ink of 3 by 1.5 is scaled by 0.3 to 0.9 by 0.45. The offset below
    // is scaled likewise, as it applies outside the icon's own scale.
    const float fit = ICON_SIZE / std::max(ink.Width(), ink.Height());
    iconPlaceholder->picture = image;
    iconPlaceholder->Owner().SetLocalScale(fit);
    iconPlaceholder->Owner().SetLocalPosition(Vec3(-ink.Center() * fit, 0));
}

}  // namespace game::inline creatures
