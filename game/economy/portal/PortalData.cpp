/*
 * Loads the portal's tuning from one asset and gives every caller the same object. The asset is
 * loaded when the global state is constructed, and Describe ties each key of the data file to the
 * field of the same name.
 */
#include "game/economy/portal/PortalData.h"

namespace game::inline economy {
namespace {

struct State {
    // The path leaves out the `.data.yaml` ending of the file.
    Asset<PortalData> data = Asset<PortalData>::Load("economy/portal/portal");
};

}  // namespace

const PortalData& PortalData::Get() {
    // The reference leads into the asset that the global state holds, so callers share it and own
    // nothing.
    return *Global<State>().data;
}

void PortalData::Describe(Fields& fields) {
    fields.Required("unlockAfterAnimalLifeType", unlockAfterAnimalLifeType);
    fields.Required("tunesPrice", tunesPrice);
    fields.Required("timesInitialPortalCooldown", timesInitialPortalCooldown);
    fields.Required("initialPortalCooldownTime", initialPortalCooldownTime);
    fields.Required("portalCooldownTime", portalCooldownTime);
    fields.Required("initialPortalJumperDifficultyLevel", initialPortalJumperDifficultyLevel);
    fields.Required("initialPortalJumperStarDifficultyLevel", initialPortalJumperStarDifficultyLevel);
    fields.Required("jumperDifficultyIncreasePerWin", jumperDifficultyIncreasePerWin);
    fields.Required("jumperDifficultyDecreasePerLose", jumperDifficultyDecreasePerLose);
    fields.Required("spawnTuneInBasketballLevel", spawnTuneInBasketballLevel);
    fields.Required("boxUnlockBonusCoins", boxUnlockBonusCoins);
}

}  // namespace game::inline economy
