#pragma once

#include "game/creatures/animation/ui/RigAnimationBaseUI.h"

namespace game::inline economy {

BOOST_DEFINE_ENUM_CLASS(DailyBonusEggAnimations, AppearAndShatter, PartAppear1, PartAppear2, PartAppear3, PartAppear4,
                        PartAppear5, PartAppear6, PartAppear7, BindingComplete, RemoveCracks)

/// The puppet of the daily bonus's egg.
class DailyBonusEggAnimationsUI final : public RigAnimationBaseUI {
public:
    void Validate() override;

    TrackEntry Play(DailyBonusEggAnimations clip, Playback playback);
    void Play(DailyBonusEggAnimations clip, AnimationCallback callback);
    /// Loops the breathing of one piece's ghost over whatever pose the egg holds.
    void Beckon(int partNumber);
    void StopBeckoning();
};

/// The egg that breaks at the first opening of the board, and gets a piece back each day.
class DailyBonusAnimations final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("animations", animations); }

    /// Shows it still, with this many pieces: all for -1, and at 0 it waits to be shattered.
    void InitEggAnimation(int parts);
    /// Flies in the piece of this number, from 1.
    void ClaimPart(int partNumber, AnimationCallback callback);
    void TryShowExplodingEgg();
    /// Makes the ghost of the piece of this number, from 1, breathe until `StopBeckoning`.
    void Beckon(int partNumber);
    void StopBeckoning();
    void GlueUpEgg() { animations->Play(DailyBonusEggAnimations::RemoveCracks, Playback::Loop); }
    void ShowCompletedEgg() { animations->Play(DailyBonusEggAnimations::BindingComplete, Playback::Loop); }

private:
    Handle<DailyBonusEggAnimationsUI> animations;
    bool isFirstTime = false;
};

}  // namespace game::inline economy
