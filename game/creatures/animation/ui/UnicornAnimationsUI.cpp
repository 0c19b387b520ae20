/*
 * Plays a configured list of clips on a canvas puppet when it starts, after the base class has
 * done its own start.
 */
#include "game/creatures/animation/ui/UnicornAnimationsUI.h"

namespace game::inline creatures {

void PlayableAnimation::Describe(Fields& fields) {
    // Just the name is required: a bare name loops on the body track in the neutral direction.
    fields.Required("name", name);
    fields.Optional("track", track);
    fields.Optional("loop", loop);
    fields.Optional("dir", dir);
}

void UnicornAnimationsUI::Describe(Fields& fields) {
    RigAnimationBaseUI::Describe(fields);
    fields.Required("animations", animations);
}

void UnicornAnimationsUI::Validate() {
    RigAnimationBaseUI::Validate();
    // Names are checked here because PlayAllAnimations passes them on unchecked.
    for (const PlayableAnimation& animation : animations) RequireClip(animation.name);
}

void UnicornAnimationsUI::OnStarted() {
    RigAnimationBaseUI::OnStarted();
    PlayAllAnimations();
}

void UnicornAnimationsUI::PlayAllAnimations() {
    for (const PlayableAnimation& animation : animations)
        Controller().PlayAnimation({animation.name, animation.track}, LoopIf(animation.loop), animation.dir);
}

}  // namespace game::inline creatures
