/*
 * Spawns the main home's island from a template, measures how far the homes spread, and limits the
 * depth at which the fairy may land.
 */
#include "game/creatures/fairy/FairySceneController.h"

#include "game/frame/utils/MathHelper.h"

namespace game::inline creatures {

bool FairySceneController::SpawnHomeIsland(FairyGirlHouseTypes type) {
    if (!Instance() || type != FairyGirlHouseTypes::FairyGirlHouseMain || FairyGirlHome::GetInstance(type))
        return false;
    Instantiate(Instance()->homeTemplate);
    return true;
}

Vec2 FairySceneController::HomesMinMax() {
    // Starting from 0 keeps 0 inside the span: homes at 4 and 9 give {0, 9}, and no homes give {0,
    // 0}.
    Vec2 span{0};
    for (const auto& home : FairyGirlHome::GetAllInstances()) {
        const float x = home->Owner().Position().x;
        span = {std::min(span.x, x), std::max(span.y, x)};
    }
    return span;
}

Vec3 FairySceneController::ApplyLandingRestrictions(Vec3 destination) {
    if (!Instance()) return destination;
    // Where zones overlap, the smallest maxZ wins: with limits of 2 and 1 a depth of 3 becomes 1,
    // while -1 stays as it is.
    for (const SpawnClampPositionZ& zone : Instance()->landingRestrictions) {
        if (MathHelper::IsInAreaBounds(zone.minMaxX, destination.x)) destination.z = std::min(destination.z, zone.maxZ);
    }
    return destination;
}

void FairySceneController::Describe(Fields& fields) {
    fields.Required("homeTemplate", homeTemplate);
    fields.Optional("landingRestrictions", landingRestrictions);
}

void FairySceneController::OnCreated() {
    // Must come first, because SpawnHomeIsland does nothing while Instance() is null.
    Singleton::OnCreated();
    SpawnHomeIsland(FairyGirlHouseTypes::FairyGirlHouseMain);
}

}  // namespace game::inline creatures
