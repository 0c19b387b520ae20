/*
 * Plays a locked box's clips by name, refusing those of locks that the box lacks. Both playing and
 * queueing resolve the name through ClipName, which asks the virtual Uses, so a box with more
 * locks only has to widen that test. Uses compares enum order, so the clips of each further lock
 * must stay after those of the one before.
 */
#include "game/creatures/animation/props/LockedBoxAnimations.h"

#include "engine/core/Log.h"

namespace game::inline creatures {

void BoxAnimationList::Describe(Fields& fields) {
    fields.Required("track", track);
    fields.Optional("idleAnim", idleAnim);
    fields.Optional("unchainedAnim", unchainedAnim);
    fields.Optional("unlockAnim", unlockAnim);
}

std::string LockedBoxAnimations::ClipName(BoxAnimation name) const {
    if (Uses(name)) return UnicornAnimationBase::ClipName(name);
    Log::Error("Animation {} not found.", EnumName(name));
    return "";
}

TrackEntry LockedBoxAnimations::PlayAnimation(BoxAnimation name, TrackIndex track, Playback playback, float endTime) {
    MarkVisible();
    return Controller().PlayAnimation(ClipName(name), track, playback, endTime);
}

TrackEntry LockedBoxAnimations::AddToPlaySequence(BoxAnimation name, TrackIndex track, Playback playback) {
    return AddToPlaySequence({ClipName(name), track}, playback);
}

}  // namespace game::inline creatures
