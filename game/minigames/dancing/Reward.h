#pragma once

#include <optional>
#include <string>

#include "game/frame/Singleton.h"

namespace game::inline room {
struct DancingFormation;
}

namespace game::inline minigames {

/// A dance item that was won.
struct RewardInfo {
    std::string itemName;
    std::string displayTitle;
};

/// Carries the news of what the dance battle awarded to the main room, which destroys it.
class Reward final : public Singleton<Reward> {
public:
    void OnCreated() override;

    /// Replaces an earlier move, or an earlier formation.
    void SetReward(RewardInfo info);

    bool ContainsReward() const { return MoveUnlocked() || FormationUnlocked(); }
    bool MoveUnlocked() const { return unlockedMove.has_value(); }
    bool FormationUnlocked() const { return unlockedFormation.has_value(); }
    /// Without such a reward these log an error, and give -1 and null.
    int GetDanceMoveIndex() const;
    const DancingFormation* GetDanceFormation() const;

private:
    std::optional<RewardInfo> unlockedMove, unlockedFormation;
};

}  // namespace game::inline minigames
