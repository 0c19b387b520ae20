#pragma once

#include "game/room/arcade/machines/ArcadeMachine.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(CottonCandyMachineAnimation, Idle, EatingBlueberry, EatingOrange, EatingPear, EatingStrawberry,
                        MakingBlueberry, MakingOrange, MakingPear, MakingStrawberry, Lock01, Unlock01)

class CottonCandyMachineAnimations final : public RigAnimationBase<CottonCandyMachineAnimation> {};

/// Spins a candy of some flavour, which its customer then eats. It seats creatures only.
class CottonCandyMachine final : public ArcadeMachine<CottonCandyMachineAnimation> {
public:
    void Describe(Fields& fields) override;

private:
    Task Show() override;

    Asset<AudioClip> makingSfx, eatingSfx;
};

}  // namespace game::inline room
