/*
 * Seats the fairy at her homes and, from the main one, brings her into the world. Each home
 * registers under its type when created, and a main home that is not doomed then spawns her at its
 * seat. A saved flag decides between picking up where she was left and the greeting, and is set
 * afterwards for later runs.
 */
#include "game/creatures/fairy/FairyGirlHome.h"

#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/frame/progress/SavedDataHelper.h"
#include "game/frame/rooms/BaseRoomController.h"

namespace game::inline creatures {

namespace {

constexpr std::string_view SPAWN_KEY = "fairy_girl_spawned";

}  // namespace

void FairyGirlHome::Describe(Fields& fields) {
    fields.Required("homeType", homeType);
    fields.Required("fairySpawnPivot", fairySpawnPivot);
    fields.Optional("fairyGirlTemplate", fairyGirlTemplate);
}

void FairyGirlHome::Validate() {
    if (homeType == FairyGirlHouseTypes::FairyGirlHouseMain && !fairyGirlTemplate)
        throw std::runtime_error("the main home needs a fairyGirlTemplate");
}

void FairyGirlHome::OnCreated() {
    AddInstance(homeType);
    if (homeType == FairyGirlHouseTypes::FairyGirlHouseMain && !Owner().IsDoomed()) SpawnFairy();
}

void FairyGirlHome::OnStarted() {
    BaseRoomController::ExtendRoomWidth();
}

void FairyGirlHome::SpawnFairy() {
    auto& fairy = Instantiate<FairyGirlBehaviour>(fairyGirlTemplate, Seat());
    if (SavedDataHelper::GetBool(SPAWN_KEY)) {
        fairy.LoadData();
    } else {
        fairy.GreetPlayer();
    }
    // Her state has to be known by now, since teleporting does not set it; a fairy left in the air
    // or on the floor is not seated.
    if (fairy.IsIn({FairyGirlState::GreetingPlayer, FairyGirlState::IdleAtHome})) fairy.TryEquipHome(this, true);
    SavedDataHelper::SetBool(SPAWN_KEY, true);
}

}  // namespace game::inline creatures
