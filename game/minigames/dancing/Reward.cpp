/*
 * Holds at most one won move and one won formation across a change of scene, and turns their item
 * names into an index or a formation's data when asked.
 */
#include "game/minigames/dancing/Reward.h"

#include "engine/core/Log.h"
#include "game/room/dancing/DancingManager.h"
#include "game/room/dancing/MoveItemData.h"

namespace game::inline minigames {

void Reward::OnCreated() {
    Singleton::OnCreated();
    Owner().KeepAcrossScenes();
}

void Reward::SetReward(RewardInfo info) {
    // The name alone decides the slot, so winning a formation leaves a waiting move in place.
    auto& slot = IsFormation(info.itemName) ? unlockedFormation : unlockedMove;
    slot = std::move(info);
}

int Reward::GetDanceMoveIndex() const {
    if (unlockedMove) return ConvertToDanceMoveIndex(unlockedMove->itemName);
    Log::Error("Reward not contains dance move");
    return -1;
}

const DancingFormation* Reward::GetDanceFormation() const {
    if (unlockedFormation) return DancingManager::GetSpecificFormation(FormationNameOf(unlockedFormation->itemName));
    Log::Error("Reward not contains dance formation");
    return nullptr;
}

}  // namespace game::inline minigames
