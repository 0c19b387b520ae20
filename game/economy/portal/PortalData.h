#pragma once

#include "engine/content/Asset.h"
#include "game/economy/KindCatalogue.h"

namespace game::inline economy {

/// The tuning of the portal and of the games that are played for its prizes: `economy/portal/portal.data.yaml`.
/// Which kinds open it and come from it is in the `KindCatalogue`.
struct PortalData {
    static const PortalData& Get();

    static UnicornTypes UnlockAfterAnimal1() { return KindCatalogue::PortalKeys()[0]; }
    static UnicornTypes UnlockAfterAnimal2() { return KindCatalogue::PortalKeys()[1]; }
    static UnicornTypes SpawnEgg() { return KindCatalogue::PortalEgg(); }

    void Describe(Fields& fields);

    /// The box is shown once a creature is at this stage.
    AnimalLifeTypes unlockAfterAnimalLifeType = AnimalLifeTypes::Adult;
    /// The tunes that unlock the portal's egg.
    int tunesPrice = 0;
    /// The number of the first closing that takes the long cooldown.
    int timesInitialPortalCooldown = 0;
    /// In seconds.
    int initialPortalCooldownTime = 0, portalCooldownTime = 0;
    /// The jumper's level for the egg, and then for the tune.
    int initialPortalJumperDifficultyLevel = 1, initialPortalJumperStarDifficultyLevel = 1;
    int jumperDifficultyIncreasePerWin = 0, jumperDifficultyDecreasePerLose = 0;
    int spawnTuneInBasketballLevel = 0;
    /// Left by the opened box while there are no rewarded ads.
    int boxUnlockBonusCoins = 0;
};

}  // namespace game::inline economy
