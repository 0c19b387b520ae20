#pragma once

#include <map>

#include "engine/rig/Rig.h"
#include "game/creatures/AnimalData.h"
#include "game/economy/seasons/EnvironmentEffect.h"
#include "game/looks/DressUpTypes.h"

namespace game::inline looks {
class UnicornSkinController;
}

namespace game::inline creatures {

/// The slots that stay bright while any of these items is worn.
struct ClothesSlots {
    std::vector<UnicornDressUpItem> dressUpItems;
    std::vector<std::string> slotsToIgnore;

    void Describe(Fields& fields);
};

/// Tints a creature with the room's seasonal light, all but the slots that its kind, outfit or hairstyle keep bright.
/// It does nothing until it is told the kind.
class UnicornEnvironmentListener final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;

    void SetUnicornType(UnicornTypes kind) { TryInitSlots(kind, true); }
    /// Does nothing the second time, unless forced.
    void TryInitSlots(UnicornTypes kind, bool forceUpdate = false);

    void UpdateVisuals(EnvironmentEffectType effect, float fraction);
    /// Applies the light that the room has now: at the start, and after a reset has wiped the slots' colours.
    void ForceUpdateVisuals();
    /// For when the clothes of a kind have changed; it ignores other kinds than its own.
    void ForceUpdateSlots(UnicornTypes kind);

private:
    std::vector<std::string> SlotsToIgnore();

    Handle<Rig> skeleton;
    Handle<UnicornSkinController> skinController;
    std::map<UnicornTypes, std::vector<std::string>> unicornSlots;
    std::vector<ClothesSlots> clothesSlots;
    std::map<Hairstyle, std::vector<std::string>> hairSlots;

    UnicornTypes unicornType = UnicornTypes::None;
    bool slotsInitialized = false;
    /// Empty when the creature is tinted as a whole.
    std::vector<int> slots;
};

}  // namespace game::inline creatures
