/*
 * Grows and hides a bubble that leads to a game, with isAppeared telling whether it is up. Appear
 * sets that flag and starts Grow as a task; TryDisappear clears it, stops the task and puts
 * everything back to nothing.
 */
#include "game/economy/shop/UIHintBubble.h"

#include "game/economy/UnlockConditionsManager.h"
#include "game/ui/games/GamesPopup.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline economy {

namespace {

constexpr float BUBBLE_TIME = 0.2f;
constexpr float PICTURE_DELAY = 0.8f;
constexpr float PICTURE_TIME = 0.35f;

GamesList GameOf(BubbleHintType type) {
    return type == BubbleHintType::Basketball ? GamesList::Basketball : GamesList::DanceFloor;
}

UnlockCondition ConditionOf(BubbleHintType type) {
    return type == BubbleHintType::Basketball ? UnlockCondition::Basketball : UnlockCondition::Dancing;
}

}  // namespace

bool UIHintBubble::LeadsSomewhere(BubbleHintType type) {
    return SceneExists(GamesPopup::SceneOf(GameOf(type)));
}

void UIHintBubble::Describe(Fields& fields) {
    AnimatableButton::Describe(fields);
    fields.Required("images", images);
    fields.Required("imageRef", imageRef);
}

void UIHintBubble::OnCreated() {
    AnimatableButton::OnCreated();
    Listen(OnClick, [this] { OpenGame(); });
    Vanish();
}

void UIHintBubble::Appear(BubbleHintType type) {
    // While the bubble is up a further call is ignored, even for another game.
    if (std::exchange(isAppeared, true)) return;
    hintType = type;
    if (images.contains(type)) imageRef->picture = images.at(type);
    appearTask = Start(Grow());
}

Task UIHintBubble::Grow() {
    ScaleTo(InitScale(), BUBBLE_TIME, Ease::InSine);
    // The bubble is full after 0.2 s, so it stands empty for 0.6 s before the picture pops out.
    // Taps are accepted as the picture starts to grow, not when it is done.
    co_await Seconds(PICTURE_DELAY);
    Tween::Scale(imageRef->Owner(), 1, PICTURE_TIME).Ease(Ease::OutBack);
    Enable();
}

bool UIHintBubble::TryDisappear() {
    if (!std::exchange(isAppeared, false)) return false;
    // A Grow still waiting would otherwise bring up the picture and enable taps on a hidden
    // bubble.
    appearTask.Stop();
    Vanish();
    return true;
}

void UIHintBubble::Vanish() {
    Disable();
    Hide(0);
    Tween::CancelAll(imageRef->Owner());
    imageRef->Owner().SetLocalScale(0);
}

void UIHintBubble::OpenGame() const {
    if (UnlockConditionsManager::IsConditionAchieved(ConditionOf(hintType)))
        return GamesPopup::OnGameClick(GameOf(hintType));
    if (auto* menu = PopupsManager::TryShowPopup<GamesPopup>(Popups::Games)) menu->ShowLockedGame(GameOf(hintType));
}

}  // namespace game::inline economy
