#pragma once

#include <string>
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline frame {

/// The floor of the current room, whose height on screen rises with its depth. Outside a room both are always 0.
class RoomRestrictions {
public:
    static constexpr float MAX_Z = 3;
    static constexpr float MIN_Y = -3;
    static float MIN_Z();
    static float MAX_Y();

    static float GetYFromZ(float z);
    /// Kept within the depth limits.
    static float GetZFromY(float y);
};

/// The greatest depth that is allowed over a stretch of a room.
struct SpawnClampPositionZ {
    void Describe(Fields& fields);

    std::string Name;
    Vec2 minMaxX{0};
    float maxZ = 0;
};

/// Stands its object on the floor at the start.
class PutObjectOnGround final : public Component {
public:
    void OnStarted() override;
};

}  // namespace game::inline frame
