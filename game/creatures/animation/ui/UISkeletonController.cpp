/*
 * Switches between three puppets so that just the one whose body fits the kind is active, restarts
 * it in the plain skin and, if it has both components for it, dresses it and loops the configured
 * clips.
 */
#include "game/creatures/animation/ui/UISkeletonController.h"

#include "game/creatures/animation/ui/UnicornRigUI.h"
#include "game/looks/skins/UnicornSkinController.h"

namespace game::inline creatures {

void UISkeletonController::Describe(Fields& fields) {
    fields.Required("skeletons", skeletons);
    fields.Optional("animations", animations);
}

void UISkeletonController::Init(UnicornTypes kind) {
    // The field starts at None, so a first Init with None changes nothing.
    if (std::exchange(unicornType, kind) == kind) return;
    for (SkeletonGraphicsCustom* skeleton : skeletons) skeleton->Owner().SetActive(false);

    const UnicornCategory category = AnimalData::GetUnicornCategoryFromUnicornType(kind);
    // The category's number is the index, in the order small, tall, flying; Null falls back to the
    // first puppet.
    SkeletonGraphicsCustom& shown = *skeletons[category == UnicornCategory::Null ? 0 : static_cast<size_t>(category)];
    shown.Owner().SetActive(true);
    shown.Restart(AnimalData::GetUnicornSkinNameByType(kind, true));

    auto* puppet = shown.GetComponent<UnicornRigUI>();
    auto* skinController = shown.GetComponent<UnicornSkinControllerUI>();
    if (!puppet || !skinController) return;
    skinController->SetSkinWithClothes(kind);
    for (const auto& [animation, track] : animations) {
        if (track != AnimationTrack::Wings || category != UnicornCategory::Small)
            puppet->PlayAnimationLoop(animation, track);
    }
}

}  // namespace game::inline creatures
