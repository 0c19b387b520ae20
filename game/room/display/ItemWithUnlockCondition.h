#pragma once

#include "game/economy/UnlockConditionsManager.h"

namespace game::inline room {

/// A piece of a room that appears or changes when a feature opens. It follows its condition only while it is enabled.
class ItemWithUnlockCondition : public Component {
public:
    virtual economy::UnlockCondition UnlockCondition() const = 0;
    virtual void Init(bool unlocked) = 0;

    /// Brings it up to date.
    void Init() { Init(UnlockConditionsManager::IsConditionAchieved(UnlockCondition())); }

    void OnActivated() override {
        ListenWhileActive(UnlockConditionsManager::OnConditionChanged(),
                          [this](economy::UnlockCondition condition, bool unlocked) {
                              if (condition == UnlockCondition()) Init(unlocked);
                          });
    }
};

}  // namespace game::inline room
