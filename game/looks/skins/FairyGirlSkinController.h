#pragma once

#include "game/looks/catalogue/DressUpData.h"
#include "game/looks/skins/UnicornSkinClothes.h"

namespace game::inline creatures {
class FairyGirlAnimationsData;
}

namespace game::inline looks {

/// Dresses the fairy's puppet on its object. Her look is kept for the whole run and shared by all her puppets.
class FairyGirlSkinController final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("autoloadClothes", autoloadClothes); }
    void Validate() override;
    void OnStarted() override { Initialize(); }

    /// Once: puts on the saved look, or without `autoloadClothes` the plain one.
    void Initialize();
    /// Hair colour and outfit.
    void SetSkinWithClothes();
    /// The plain look; nothing is saved.
    void SetSkin();
    void LoadHairColor();

    void AddClothesToCurrentSkin(const DressUpDataFairyGirl& data, SaveLook save);
    /// Saves, if an item of the type is worn.
    void RemoveCategoryClothesFromCurrentSkin(DressUpItemType type,
                                              std::span<const ClothesAttachmentFairyGirl> attachmentsToRemove);
    /// Takes everything off, and saves.
    void ResetSkin();

    const std::vector<ClothesItemFairyGirl>& GetClothesItems() const;
    std::vector<FairyDressUpItem> GetDressUpItems() const;
    bool HasSelectedCategoryItem(DressUpCategoryType category) const;

private:
    FairyGirlAnimationsData& GetPuppet() const;
    Tailor GetTailor() const;
    /// Shows the current skin with these pieces added.
    void PutOn(std::span<const ClothesItemFairyGirl> pieces) const;
    void Save() const;

    bool autoloadClothes = true;
    bool initializationDone = false;
    SkinPtr currentSkin;
};

}  // namespace game::inline looks
