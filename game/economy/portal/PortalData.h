#pragma once

#include "engine/content/Asset.h"
#include "game/creatures/AnimalData.h"

namespace game::inline economy {

/// The portal's tuning. Its two keys and its egg are in the `KindCatalogue`.
struct PortalData {
    void Describe(Fields& fields) {
        fields.Required("unlockAfterAnimalLifeType", unlockAfterAnimalLifeType);
        fields.Required("tunesPrice", tunesPrice);
        fields.Required("timesInitialPortalCooldown", timesInitialPortalCooldown);
        fields.Required("initialPortalCooldownTime", initialPortalCooldownTime);
        fields.Required("portalCooldownTime", portalCooldownTime);
        fields.Required("initialPortalJumperDifficultyLevel", initialPortalJumperDifficultyLevel);
        fields.Required("initialPortalJumperStarDifficultyLevel", initialPortalJumperStarDifficultyLevel);
        fields.Required("jumperDifficultyDecreasePerLose", jumperDifficultyDecreasePerLose);
    }

    /// The portal's box appears with the first creature of this stage.
    AnimalLifeTypes unlockAfterAnimalLifeType = AnimalLifeTypes::Adult;
    /// What unlocks the portal's egg.
    int tunesPrice = 0;
    /// How many of the first closings have the shorter cooldown.
    int timesInitialPortalCooldown = 0;
    /// In seconds.
    int initialPortalCooldownTime = 0, portalCooldownTime = 0;
    /// The portal's level when it first opens, and once its egg has been won.
    int initialPortalJumperDifficultyLevel = 1, initialPortalJumperStarDifficultyLevel = 1;
    int jumperDifficultyDecreasePerLose = 0;
};

}  // namespace game::inline economy
