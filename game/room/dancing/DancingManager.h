#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/frame/Singleton.h"

namespace game::inline room {

/// An arrangement of dancers.
struct DancingFormation {
    void Describe(Fields& fields);

    std::string name;
    /// About its middle, from back to front: x is across and y is depth.
    std::vector<Vec2> positions;
};

/// Knows a scene's formations, and draws from the dance moves that the player owns.
class DancingManager final : public Singleton<DancingManager> {
public:
    /// In the order of their dance move indexes.
    static constexpr std::array<std::string_view, 3> MOVE_FAMILIES{"Walk", "Jump", "Stay"};
    static constexpr int MOVES_PER_FAMILY = 5;

    /// Null if there is none of that name, or no manager.
    static const DancingFormation* GetSpecificFormation(std::string_view name);
    /// The index of any owned move of these families; 0 if there is none.
    static int GetUnlockedDanceMove(bool walks, bool jumps, bool stays);
    /// A routine of 6 to 11 moves that begins and ends with a jump.
    static std::vector<int> GetSequence();

    void Describe(Fields& fields) override;
    void OnStarted() override;

private:
    std::vector<DancingFormation> formations;
    /// For developers: gives the player every formation.
    bool unlockAll = false;
};

}  // namespace game::inline room
