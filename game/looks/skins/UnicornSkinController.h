#pragma once

#include <optional>

#include "game/looks/skins/UnicornSkinClothes.h"

namespace game::inline creatures {
class Puppet;
class UnicornAnimations;
class UnicornRigUI;
}  // namespace game::inline creatures

namespace game::inline looks {

/// Dresses the creature puppet on its object. Changes and questions concern the kind that it was last dressed as.
class UnicornSkinControllerBase : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override { GetPuppet(); }
    void OnStarted() override { Initialize(); }

    /// Once: dresses the puppet as content says, if it does.
    void Initialize();

    /// The saved look: hair colour, hairstyle, pattern and clothes, with the clips that they bring.
    void SetSkinWithClothes(UnicornTypes kind, bool applyBodyPattern = true);
    /// The kind's own skin and nothing else. A hair colour that is showing stays.
    void SetSkinWithPupils(UnicornTypes kind);

    void AddClothesToCurrentSkin(const DressUpData& data, SaveLook save);
    void AddHairstyleToCurrentSkin(Hairstyle hairstyle, SaveLook save);
    /// `Default` gives the saved pattern the new colour.
    void SetBodyPattern(BodyPatterns pattern, Color color, SaveLook save);
    /// Always saves.
    void RemoveCategoryClothesFromCurrentSkin(DressUpItemType type,
                                              std::span<const ClothesAttachment> attachmentsToRemove);
    void ResetSkin(KeptLooks kept, SaveLook save);

    virtual void LoadHairColor(UnicornTypes kind) = 0;

    UnicornTypes CurrentUnicornType() const { return currentUnicornType; }
    const std::vector<ClothesItem>& GetClothesItems() { return SkinClothes().Current().clothes; }
    std::vector<UnicornDressUpItem> GetDressUpItems() { return Record().GetItems(); }
    bool HasSelectedCategoryItem(DressUpCategoryType category) { return Record().HasCategoryItems(category); }
    Hairstyle GetHairstyle() { return Record().hairstyle; }
    BodyPatterns GetBodyPattern() { return Record().patternInfo.pattern; }
    Color GetBodyPatternColor() { return Record().patternInfo.color; }

protected:
    virtual Puppet& GetPuppet() const = 0;
    virtual void TryPlayClothesAnimation(UnicornDressUpItem item) = 0;
    virtual void TryPlayHairstyleAnimation(Hairstyle) {}
    virtual void ResetClothesAnimations(DressUpCategoryType) {}
    virtual void ResetAllClothesAnimations() {}

private:
    UnicornSkinClothes& SkinClothes();
    const SkinSaveClothes& Record() { return SkinClothes().Current().skinSave; }

    bool autoloadSkin = false;
    bool autoloadClothes = true;
    UnicornTypes autoloadUnicornType = UnicornTypes::None;

    bool initializationDone = false;
    UnicornTypes currentUnicornType = UnicornTypes::None;
    SkinPtr currentSkin;
    std::optional<UnicornSkinClothes> skinClothes;
};

/// For a puppet in the world.
class UnicornSkinController final : public UnicornSkinControllerBase {
public:
    UnicornAnimations& GetAnimations() const;
    void LoadHairColor(UnicornTypes kind) override;

private:
    Puppet& GetPuppet() const override;
    void TryPlayClothesAnimation(UnicornDressUpItem item) override;
    void TryPlayHairstyleAnimation(Hairstyle hairstyle) override;
    void ResetClothesAnimations(DressUpCategoryType category) override;
    void ResetAllClothesAnimations() override;
};

/// For a puppet on a canvas, which has no hairstyle clips and keeps those of its clothes.
class UnicornSkinControllerUI final : public UnicornSkinControllerBase {
public:
    UnicornRigUI& GetAnimations() const;
    void LoadHairColor(UnicornTypes kind) override;

private:
    Puppet& GetPuppet() const override;
    void TryPlayClothesAnimation(UnicornDressUpItem item) override;
};

}  // namespace game::inline looks
