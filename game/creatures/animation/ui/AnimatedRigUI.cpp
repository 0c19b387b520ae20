/*
 * Drives a canvas puppet from the shared clip sets: Init gives it a kind's body and plain skin,
 * then loops the dance move picked by index.
 */
#include "game/creatures/animation/ui/AnimatedRigUI.h"

#include "engine/core/Log.h"
#include "game/creatures/animation/adult/AdultRigs.h"
#include "game/creatures/animation/adult/CreatureClips.h"

namespace game::inline creatures {

void UnicornMoveAnimationsUI::PlayAnimation(int danceMoveIndex, Playback playback) {
    PlayAnimation(CreatureClips::Get().Set(ClipSet::bodyDanceAnims).GetSpecific(danceMoveIndex).refAniName, playback);
}

void UnicornMoveAnimationsUI::PlayAnimation(VivletAnimation name, Playback playback, TrackIndex track) {
    // Any other name leaves the present clip running.
    if (name != VivletAnimation::BodyIdle01) return Log::Error("Animation {} not defined.", EnumName(name));
    PlayAnimation(CreatureClips::Get().Set(ClipSet::bodyIdleAnims).GetSpecific(0).refAniName, playback, track);
}

void AnimatedRigUI::Init(UnicornTypes kind, int danceMoveIndex) {
    // The rig goes first, since setting it empties the tracks and would drop a clip started
    // earlier.
    anims->SetSkeleton(AdultRig(AnimalData::GetUnicornCategoryFromUnicornType(kind)),
                       AnimalData::GetUnicornSkinNameByType(kind, true));
    anims->PlayAnimation(danceMoveIndex, Playback::Loop);
}

}  // namespace game::inline creatures
