/*
 * Reads the small records that name an adult's clips for scripts, and draws from their lists at
 * random.
 */
#include "game/creatures/animation/adult/VivletAnimation.h"

#include "engine/core/Random.h"

namespace game::inline creatures {

void VivletAnimationWithTrack::Describe(Fields& fields) {
    fields.Required("animation", animation);
    fields.Optional("track", track);
}

void UnicornAnim::Describe(Fields& fields) {
    fields.Optional("animations", animations);
    fields.Optional("loopAnim", loopAnim);
    fields.Optional("randomAnim", randomAnim);
}

std::vector<VivletAnimationWithTrack> UnicornAnim::GetAnimations() const {
    // An empty list returns here, so `Pick` is never asked to choose from nothing.
    if (!randomAnim || animations.empty()) return animations;
    return {Random::Pick(animations)};
}

void BodyAndFaceAnimationCombo::Describe(Fields& fields) {
    fields.Required("bodyAnim", bodyAnim);
    fields.Optional("faceAnims", faceAnims);
}

VivletAnimation BodyAndFaceAnimationCombo::GetRandomFaceAnim() const {
    // Each call draws again, so keep the result where one face must last.
    return faceAnims.empty() ? VivletAnimation::FaceEmpty : Random::Pick(faceAnims);
}

}  // namespace game::inline creatures
