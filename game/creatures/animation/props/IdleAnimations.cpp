/*
 * Loops one idle clip at a time and steps through the list each time the object goes off screen,
 * so the change is not seen.
 */
#include "game/creatures/animation/props/IdleAnimations.h"

namespace game::inline creatures {

void IdleAnimations::Describe(Fields& fields) {
    DescribePuppet(fields);
    fields.Required("idles", idles);
}

void IdleAnimations::Validate() {
    ValidatePuppet();
    // Playing reads the list at index, which starts at 0, so an empty list would throw there.
    if (idles.empty()) throw ContentError("it needs at least one idle clip");
    for (const std::string& clip : idles) RequireClip(clip);
}

void IdleAnimations::OnStarted() {
    RigAnimationBase::OnStarted();
    PlayAnimationTrackEntry(idles.at(index), Playback::Loop, 0);
}

std::string IdleAnimations::ClipName(IdleAnimation name) const {
    const auto number = static_cast<size_t>(name);
    // The enum's value is the place in the list; with two clips, Idle3 gives an empty name.
    return number < idles.size() ? idles[number] : "";
}

void IdleAnimations::OnBecameHidden() {
    // Wraps after the last: with three clips, index 2 goes to 0. A single clip just starts again.
    if (++index >= idles.size()) index = 0;
    PlayAnimationTrackEntry(idles.at(index), Playback::Loop, 0);
}

}  // namespace game::inline creatures
