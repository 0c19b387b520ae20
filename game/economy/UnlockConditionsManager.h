#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "game/economy/UnicornSpawnData.h"
#include "game/economy/UnlockCondition.h"

namespace game::inline economy {

/// The rule for one feature; each is a data asset in the folder "UnlockConditions".
struct UnlockConditionData {
    void Describe(Fields& fields);
    bool IsMet() const;

    UnlockCondition unlockCondition = UnlockCondition::Jumper;
    UnlockConditionLockType defaultLock = UnlockConditionLockType::Animal;
    /// For `Animal`.
    Asset<UnicornSpawnData> unicornData;
    /// For `AnimalCount`.
    int unicornCount = 0;
};

/// Knows which features are open. Nothing is saved: it all follows from the player's creatures.
class UnlockConditionsManager {
public:
    /// As things stand now. A feature without a rule is logged, and closed.
    static bool IsConditionAchieved(UnlockCondition condition);
    /// Null, with an error in the log, if there is no rule. It lasts for the whole run.
    static const UnlockConditionData* TryGetCondition(UnlockCondition condition);
    static int UnlockedMinigamesCount();

    /// For when a creature has grown up: tells of every feature that has opened or closed since the last update, or
    /// since the first use of this class.
    static void UpdateConditionStates(UnlockConditionLockType lockType);
    static void UpdateAllConditionStates();
    static Event<UnlockCondition, bool>& OnConditionChanged();

    /// Throws unless every feature has a complete rule.
    static void CheckContent();
};

}  // namespace game::inline economy
