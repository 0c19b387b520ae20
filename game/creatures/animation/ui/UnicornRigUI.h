#pragma once

#include "game/creatures/AnimalData.h"
#include "game/creatures/animation/adult/VivletAnimation.h"
#include "game/creatures/animation/ui/RigAnimationBaseUI.h"
#include "game/looks/DressUpTypes.h"

namespace game::inline creatures {

/// An adult creature on a canvas. It knows the everyday clips, not those of toys, doors and machines, and has no
/// particles.
class UnicornRigUI final : public RigAnimationBaseUI {
public:
    using RigAnimationBaseUI::PlayAnimation;
    using RigAnimationBaseUI::SetSkeleton;

    /// Starts over with the kind's body, in its plain skin.
    void SetSkeleton(UnicornTypes kind);

    /// A member that this puppet has no clip for is logged, and gives an idle.
    RigAni GetAnimation(VivletAnimation name, int index = RANDOM_CLIP) const;

    TrackEntry PlayAnimation(Animations request, Playback playback, Direction direction = Direction::Neutral,
                             RequestOptions options = {});
    TrackEntry PlayAnimation(VivletAnimation name, Playback playback, TrackIndex track);
    void PlayAnimation(VivletAnimation name, TrackIndex track, AnimationCallback callback);
    void PlayAnimationLoop(VivletAnimation name, TrackIndex track) { PlayAnimation(name, Playback::Loop, track); }
    /// Shows the clip's last pose at once.
    void SetAnimationStateComplete(VivletAnimation name, TrackIndex track);
    void TryPlayClothesAnimation(UnicornDressUpItem item);
};

}  // namespace game::inline creatures
