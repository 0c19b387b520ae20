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

/// A stretch of a room along its length, from `minX` to `maxX`.
struct RoomStretch {
    void Describe(Fields& fields);
    bool IsEmpty() const { return maxX <= minX; }
    bool Contains(float x) const { return x > minX && x < maxX; }

    float minX = 0, maxX = 0;
};

/// Stands its object on the floor at the start.
class PutObjectOnGround final : public Component {
public:
    void OnStarted() override;
};

}  // namespace game::inline frame
