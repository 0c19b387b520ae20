/*
 * Describes and checks the clip sets of toy puppets and picks the set for each animation name.
 * Playback, queueing and validation get their clips through the virtual Set, so a derived puppet
 * adds sets by overriding it.
 */
#include "game/room/toys/ToyAnimations.h"

#include "engine/content/Fields.h"

namespace game::inline room {

void ToyAnimations::Describe(Fields& fields) {
    DescribePuppet(fields);
    fields.Optional("idleAnims", idleAnims);
    fields.Optional("activeAnims", activeAnims);
}

void ToyAnimations::Validate() {
    UnicornAnimationBase::Validate();
    // Set is virtual, so this also checks the sets that a derived class adds.
    for (const auto& member : ENUM_MEMBERS<ToyAnimation>) {
        for (const WeightedAni& clip : Set(member.value).anims) RequireClip(clip.value);
    }
}

const WeightedAnimations& ToyAnimations::Set(ToyAnimation name) const {
    // Names without a set of their own, here IdleEnd and ActiveEnd, fall back to the idle clips.
    return name == ToyAnimation::Active ? activeAnims : idleAnims;
}

void JumpRopeAnimations::Describe(Fields& fields) {
    ToyAnimations::Describe(fields);
    fields.Optional("idleEndAnims", idleEndAnims);
    fields.Optional("activeEndAnims", activeEndAnims);
}

const WeightedAnimations& JumpRopeAnimations::Set(ToyAnimation name) const {
    if (name == ToyAnimation::IdleEnd) return idleEndAnims;
    return name == ToyAnimation::ActiveEnd ? activeEndAnims : ToyAnimations::Set(name);
}

}  // namespace game::inline room
