#pragma once

#include "game/room/arcade/machines/ArcadeMachine.h"
#include "game/ui/effects/ParticleEffects.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(HammerToyAnimation, Idle, Win, Lose, Lock01, Unlock01)

class HammerToyAnimations final : public RigAnimationBase<HammerToyAnimation> {};

/// The test of strength, which the fairy may try too. The bell rings at the first try of a run, and then half the time.
class HammerToy final : public ArcadeMachine<HammerToyAnimation> {
public:
    void Describe(Fields& fields) override;

private:
    Direction InTheAirDirection() const override { return Direction::Left; }
    Task Show() override;
    void StopToyAnimation() override;

    Handle<ParticleEffects> particleFx;
    Asset<AudioClip> winSfx, loseSfx;
    /// The confetti of a game that was played to its end may fall on.
    bool isWinning = false;
};

}  // namespace game::inline room
