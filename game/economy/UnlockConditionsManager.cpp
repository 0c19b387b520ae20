/*
 * Loads the unlock rules, tests them against the player's adult creatures and tells listeners when
 * an answer changes. Queries work the answer out afresh, while the update methods compare it with
 * the one stored beside each rule and raise the event on a difference. Rules and stored answers
 * live in one shared `Conditions`, filled on first use.
 */
#include "game/economy/UnlockConditionsManager.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/frame/progress/PlayerDataManager.h"

namespace game::inline economy {

namespace {

constexpr std::string_view UNLOCK_CONDITIONS_DATA_FOLDER = "UnlockConditions/";

// `CheckContent` calls this directly instead of going through `Conditions`, whose constructor
// already needs the player's creatures to evaluate every rule.
std::vector<Asset<UnlockConditionData>> LoadRules() {
    std::vector<Asset<UnlockConditionData>> rules;
    for (const std::string& path : Content::Folder().List(".data.yaml", UNLOCK_CONDITIONS_DATA_FOLDER))
        rules.push_back(Asset<UnlockConditionData>::Load(path));
    return rules;
}

struct Conditions {
    struct Entry {
        Asset<UnlockConditionData> data;
        bool isAchieved;
    };

    Conditions() {
        // The starting answer is stored without an event, so a feature that is already open at
        // this point is never announced as newly opened.
        for (const auto& rule : LoadRules()) entries.push_back({rule, rule->IsMet()});
    }

    std::vector<Entry> entries;
    Event<UnlockCondition, bool> changed;
};

}  // namespace

void UnlockConditionData::Describe(Fields& fields) {
    fields.Required("unlockCondition", unlockCondition);
    fields.Required("defaultLock", defaultLock);
    fields.Optional("unicornData", unicornData);
    fields.Optional("unicornCount", unicornCount);
}

bool UnlockConditionData::IsMet() const {
    // The bound is inclusive: with a `unicornCount` of 3, the third adult opens the feature.
    if (defaultLock == UnlockConditionLockType::AnimalCount)
        return PlayerDataManager::GetAnimalsCount(AnimalLifeTypes::Adult) >= unicornCount;
    // Relies on `unicornData` being set for an `Animal` rule, which `CheckContent` verifies.
    return PlayerDataManager::IsAdult(unicornData->unicornType);
}

bool UnlockConditionsManager::IsConditionAchieved(UnlockCondition condition) {
    const UnlockConditionData* data = TryGetCondition(condition);
    return data && data->IsMet();
}

const UnlockConditionData* UnlockConditionsManager::TryGetCondition(UnlockCondition condition) {
    for (const auto& entry : Global<Conditions>().entries) {
        // If two rules name the same feature, the first in the list decides.
        if (entry.data->unlockCondition == condition) return entry.data.Get();
    }
    Log::Error("Condition {} not defined in {}", EnumName(condition), "UnlockConditionsManager");
    return nullptr;
}

int UnlockConditionsManager::UnlockedMinigamesCount() {
    using enum UnlockCondition;
    return static_cast<int>(
        std::ranges::count_if(std::array{Jumper, Drawing, Basketball, Dancing}, IsConditionAchieved));
}

void UnlockConditionsManager::UpdateConditionStates(UnlockConditionLockType lockType) {
    for (auto& [data, isAchieved] : Global<Conditions>().entries) {
        // Rules of the other lock type are passed over, so their stored answers stay as they were
        // until their own type is updated.
        if (data->defaultLock != lockType || data->IsMet() == isAchieved) continue;
        // Flipped before the event goes out, so a listener that triggers another update finds no
        // difference and the change is not raised twice.
        isAchieved = !isAchieved;
        OnConditionChanged().Raise(data->unlockCondition, isAchieved);
    }
}

void UnlockConditionsManager::UpdateAllConditionStates() {
    UpdateConditionStates(UnlockConditionLockType::Animal);
    UpdateConditionStates(UnlockConditionLockType::AnimalCount);
}

Event<UnlockCondition, bool>& UnlockConditionsManager::OnConditionChanged() {
    return Global<Conditions>().changed;
}

void UnlockConditionsManager::CheckContent() {
    const auto rules = LoadRules();
    for (const auto& [condition, name] : ENUM_MEMBERS<UnlockCondition>) {
        const auto rule = std::ranges::find(rules, condition, [](const auto& each) { return each->unlockCondition; });
        if (rule == rules.end() || ((*rule)->defaultLock == UnlockConditionLockType::Animal && !(*rule)->unicornData))
            throw ContentError(fmt::format("the feature {} has no complete unlock condition", name));
    }
}

}  // namespace game::inline economy
