#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/economy/UnlockCondition.h"
#include "game/ui/buttons/AnimatableButton.h"
#include "game/ui/hints/ExclamationMark.h"
#include "game/ui/lerps/LerpBase.h"

namespace game::inline economy {
struct UnlockConditionData;
}

namespace game::inline ui {

/// An entry of the games menu. Locked, it is faded and shows what would open it; once open, it is marked until its
/// first tap. That tap is saved under the name of its object, so do not rename one.
class GamesContainerButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Works while the menu is closed.
    void Init();
    /// Ignores other features.
    void UnlockConditionChanged(UnlockCondition changed, bool unlocked);

    /// The picture for the games button's badge; empty unless it is marked.
    Picture TryGetNotification() const { return IsNotified() ? notificationSprite : Picture(); }
    bool IsNotified() const { return exclamationMark->IsShowing(); }

    void OnClick();
    /// The answer to a tap while it is locked.
    void OnClickInactive();

protected:
    virtual void TrySetNotification(bool unlocked);
    virtual void OnButtonClick() = 0;

private:
    void SetState(bool unlocked);
    std::string NotificationKey() const { return "notif_" + Owner().Name(); }

    UnlockCondition unlockCondition = UnlockCondition::Jumper;
    Handle<CanvasGroup> canvasGroup;
    Handle<AnimatableButton> animatableButton;
    /// Shown while it is open, and while it is locked.
    Handle<Object> playLabel, lockLabel;
    Handle<LerpBase> inactiveScaleFeedback, inactiveColorFeedback;
    Handle<ExclamationMark> exclamationMark;
    /// The key creature, grown and as an egg.
    Handle<UIImage> animalImg, eggImg;
    /// One shows for each creature that has yet to grow up.
    std::vector<Handle<Object>> eggs;
    Picture notificationSprite;

    const UnlockConditionData* condition = nullptr;
    bool isUnlocked = false;
};

}  // namespace game::inline ui
