#pragma once

#include "engine/rig/BoneFollower.h"
#include "engine/rig/Rig.h"
#include "game/creatures/animation/adult/VivletAnimation.h"
#include "game/room/arcade/machines/ArcadeMachine.h"

namespace game::inline room {

/// One side of the air hockey table. It seats creatures only, and the table tells it what its player is to show.
class AirHockeySeat final : public ArcadeToy {
public:
    void Describe(Fields& fields) override;
    void BeginRemove() override;
    void EndRemove() override;

    /// From sitting down until starting to leave.
    bool HasAnimal() const { return hasAnimal; }

    void PlayRally(bool wins);
    /// Gives the seconds that the table should wait for it.
    float PlayWinReaction(bool final);
    void PlayLoseReaction();

    /// Whether the player gives up after `timeInToy`.
    bool equipTimerEnabled = true;
    Event<bool> OnHasAnimal;

private:
    void BeginEquip(Object& occupant) override;
    void EndEquip() override;
    void EquippedUpdate() override;

    void StandUp();
    void PlayIdle();
    Task Celebrate(VivletAnimation clip, int times);
    void React(Sounds voice);

    /// The way that the player faces.
    Direction direction = Direction::Right;
    /// Keeps the seat on the table's bone for the player's body.
    Handle<BoneFollower> follower;
    std::string smallFollower, tallFollower;

    bool hasAnimal = false;
    HeldSound reactionSound;
    TaskHandle celebration;
};

}  // namespace game::inline room
