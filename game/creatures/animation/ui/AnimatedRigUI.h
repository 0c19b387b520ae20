#pragma once

#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/adult/VivletAnimation.h"
#include "game/creatures/animation/ui/RigAnimationBaseUI.h"

namespace game::inline creatures {

/// The puppet of a creature that shows dance moves on a canvas.
class UnicornMoveAnimationsUI final : public RigAnimationBaseUI {
public:
    using RigAnimationBaseUI::PlayAnimation;

    /// The dance moves are numbered from 0, in the order of `VivletAnimation`.
    void PlayAnimation(int danceMoveIndex, Playback playback);
    /// Knows `BodyIdle01` only.
    void PlayAnimation(VivletAnimation name, Playback playback, TrackIndex track);
    void StopAnimation() { Controller().StopAnimation(); }
};

/// A creature in its plain skin that loops one dance move.
class AnimatedRigUI final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("anims", anims); }

    /// Takes the kind's body, too.
    void Init(UnicornTypes kind, int danceMoveIndex);

private:
    Handle<UnicornMoveAnimationsUI> anims;
};

}  // namespace game::inline creatures
