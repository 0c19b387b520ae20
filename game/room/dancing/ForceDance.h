#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/frame/Singleton.h"

namespace game::inline creatures {
class BaseAnimalBehaviour;
}

namespace game::inline minigames {
class EpicMomentLighting;
}

namespace game::inline room {

/// Greets a player who comes back with a dance reward: the adults line up under spotlights and dance until the first
/// of them is picked up. It must start after the room has loaded its creatures.
class ForceDance final : public Singleton<ForceDance> {
public:
    static bool IsForceDanceWorking() { return Instance() && Instance()->forceDanceWorking; }

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;

private:
    /// With no dancers wanted or none awake, nothing happens.
    Task Begin(size_t dancerCount, int moveIndex);
    void MoveOffStage(BaseAnimalBehaviour& animal) const;
    void SetShowOn(bool on);

    Handle<EpicMomentLighting> lighting;
    /// The stretch of the room that is cleared of other creatures.
    Vec2 scenePositionRange{0};
    std::vector<Asset<AudioClip>> soundEffects;
    /// Dance even without a reward.
    bool useForceDance = false;
    Vec3 dancePosStart{-10, 0, 0};
    float dancePosOffset = 2;

    /// All who are awake, the leader first. Those whom the formation has no place for dance where they stand.
    std::vector<Handle<BaseAnimalBehaviour>> unicorns;
    bool forceDanceWorking = false;
};

}  // namespace game::inline room
