/*
 * Keeps a rig tinted to match the room's seasonal light. It takes updates while active and also
 * asks for the present state once at the start; both ways lead to UpdateVisuals, which picks the
 * slots and hands the tinting to RigUtils.
 */
#include "game/creatures/animation/tint/RigEnvironmentListener.h"

#include "game/creatures/animation/tint/RigUtils.h"
#include "game/economy/seasons/EnvironmentEffectController.h"

namespace game::inline creatures {

void RigEnvironmentListener::Describe(Fields& fields) {
    fields.Required("skeleton", skeleton);
    fields.Optional("slotsToChange", slotsToChange);
    fields.Optional("ignoreSelectedSlots", ignoreSelectedSlots);
}

void RigEnvironmentListener::Validate() {
    RigUtils::RequireSlots(skeleton->Data(), slotsToChange);
}

void RigEnvironmentListener::OnActivated() {
    ListenWhileActive(EnvironmentEffectController::OnUpdateEnvironment(),
                      [this](EnvironmentEffectType effect, float fraction) { UpdateVisuals(effect, fraction); });
}

void RigEnvironmentListener::OnStarted() {
    // Updates report only changes, so the state already in force has to be fetched here. With none
    // in force the rig keeps its colours.
    if (const auto now = EnvironmentEffectController::TryUpdateVisuals()) UpdateVisuals(now->effect, now->fraction);
}

void RigEnvironmentListener::UpdateVisuals(EnvironmentEffectType effect, float fraction) {
    // With no names, SlotsNamed gives an empty list, which Tint takes as the whole rig, while
    // SlotsExcept gives every slot.
    const auto select = ignoreSelectedSlots ? RigUtils::SlotsExcept : RigUtils::SlotsNamed;
    RigUtils::Tint(*skeleton, select(skeleton->Data(), slotsToChange),
                   EnvironmentEffectController::GetItemColor(effect, fraction));
}

}  // namespace game::inline creatures
