/*
 * Works out which slots of a rig take the seasonal tint, and recolours them on environment updates
 * while it is active. The exempt names come from the kind, the worn items and the hairstyle;
 * TryInitSlots turns them into a cached list of slot indices, which UpdateVisuals then uses. A
 * change of outfit therefore has no effect until that list is rebuilt.
 */
#include "game/creatures/animation/tint/UnicornEnvironmentListener.h"

#include <algorithm>

#include "game/creatures/animation/tint/RigUtils.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/looks/skins/UnicornSkinController.h"

namespace game::inline creatures {

void ClothesSlots::Describe(Fields& fields) {
    fields.Required("dressUpItems", dressUpItems);
    fields.Required("slotsToIgnore", slotsToIgnore);
}

void UnicornEnvironmentListener::Describe(Fields& fields) {
    fields.Required("skeleton", skeleton);
    fields.Optional("skinController", skinController);
    fields.Optional("unicornSlots", unicornSlots);
    fields.Optional("clothesSlots", clothesSlots);
    fields.Optional("hairSlots", hairSlots);
}

void UnicornEnvironmentListener::Validate() {
    for (const auto& [kind, names] : unicornSlots) RigUtils::RequireSlots(skeleton->Data(), names);
    for (const ClothesSlots& entry : clothesSlots) RigUtils::RequireSlots(skeleton->Data(), entry.slotsToIgnore);
    for (const auto& [hairstyle, names] : hairSlots) RigUtils::RequireSlots(skeleton->Data(), names);
}

void UnicornEnvironmentListener::OnActivated() {
    ListenWhileActive(EnvironmentEffectController::OnUpdateEnvironment(),
                      [this](EnvironmentEffectType effect, float fraction) { UpdateVisuals(effect, fraction); });
}

void UnicornEnvironmentListener::TryInitSlots(UnicornTypes kind, bool forceUpdate) {
    // A forced call sets the flag too, so a later unforced call returns here, even for another
    // kind.
    if (std::exchange(slotsInitialized, true) && !forceUpdate) return;
    unicornType = kind;
    const std::vector<std::string> ignored = SlotsToIgnore();
    slots = ignored.empty() ? std::vector<int>() : RigUtils::SlotsExcept(skeleton->Data(), ignored);
}

std::vector<std::string> UnicornEnvironmentListener::SlotsToIgnore() {
    // For a kind with no entry, operator[] adds an empty list, so nothing is exempt on its
    // account; the hairSlots lookup below works the same way.
    std::vector<std::string> ignored = unicornSlots[unicornType];
    if (!skinController) return ignored;
    const std::vector<UnicornDressUpItem> worn = skinController->GetDressUpItems();
    for (const ClothesSlots& entry : clothesSlots) {
        // One shared item is enough: if an entry lists A and B and only B is worn, its slots are
        // exempt.
        if (std::ranges::find_first_of(worn, entry.dressUpItems) != worn.end())
            std::ranges::copy(entry.slotsToIgnore, std::back_inserter(ignored));
    }
    std::ranges::copy(hairSlots[skinController->GetHairstyle()], std::back_inserter(ignored));
    return ignored;
}

void UnicornEnvironmentListener::UpdateVisuals(EnvironmentEffectType effect, float fraction) {
    // Until the kind is known the slot list is empty, which would mean tinting the whole rig.
    if (unicornType != UnicornTypes::None)
        RigUtils::Tint(*skeleton, slots, EnvironmentEffectController::GetItemColor(effect, fraction));
}

void UnicornEnvironmentListener::ForceUpdateVisuals() {
    if (const auto now = EnvironmentEffectController::TryUpdateVisuals()) UpdateVisuals(now->effect, now->fraction);
}

void UnicornEnvironmentListener::ForceUpdateSlots(UnicornTypes kind) {
    if (kind != unicornType) return;
    // Resets the colours while the old list still stands. A slot that is about to become exempt
    // would otherwise keep its last tint, as later updates skip it.
    UpdateVisuals(EnvironmentEffectType::Default, 0);
    TryInitSlots(kind, true);
    ForceUpdateVisuals();
}

}  // namespace game::inline creatures
