#pragma once

#include "game/room/toys/ToyBase.h"

namespace game::inline room {

/// Swings its creature a few times, and lets it jump off at the front peak.
class ToySwing final : public ToyBase {
public:
    void Describe(Fields& fields) override;
    void BeginRemove() override;

private:
    void BeginEquip(Object& occupant) override;
    void EndEquip() override;
    void EquippedUpdate() override;

    float maxAngles = 30;
    float timeToReachPeak = 1;
    /// Full swings of a ride, up to but not including `maxTimes`.
    int minTimes = 0, maxTimes = 0;
    Handle<Object> swingPivot;
    std::vector<Asset<AudioClip>> swingSounds;

    /// The phase in radians, and the one at which the ride ends.
    float timer = 0, swingTime = 0;
    bool reachedPeek = false;
};

}  // namespace game::inline room
