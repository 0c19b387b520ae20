#pragma once

#include <vector>

#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/frame/rooms/RoomRestrictions.h"

namespace game::inline creatures {

/// Puts the fairy's island in the main room, and knows where she may land there.
class FairySceneController final : public Singleton<FairySceneController> {
public:
    /// False without a controller, if that home is there already, or if it is one that stands in its scene.
    static bool SpawnHomeIsland(FairyGirlHouseTypes type);
    /// The smallest and the largest x of the homes, and of 0.
    static Vec2 HomesMinMax();
    /// Brings a point forward to the greatest depth at which she may land at its x.
    static Vec3 ApplyLandingRestrictions(Vec3 destination);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Template homeTemplate;
    std::vector<SpawnClampPositionZ> landingRestrictions;
};

}  // namespace game::inline creatures
