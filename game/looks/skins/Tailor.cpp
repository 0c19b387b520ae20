#include "game/looks/skins/Tailor.h"

#include "engine/core/Log.h"
#include "game/creatures/animation/tint/RigUtils.h"

namespace game::inline looks {

std::string Tailor::SkinName(Hairstyle hairstyle) {
    if (hairstyle == Hairstyle::Default) return "";
    return fmt::format("dressUp/Hair_{}", hairstyle == Hairstyle::Holographic ? "Holo" : EnumName(hairstyle));
}

std::string Tailor::SkinName(BodyPatterns pattern) {
    return pattern == BodyPatterns::Default ? "" : fmt::format("dressUp/Pattern_{}", EnumName(pattern));
}

std::string_view Tailor::TemplateSkinName(DressUpItemType type) {
    using enum DressUpItemType;
    switch (type) {
        case Glasses: return "dressUp/Glasses";
        case Earring: return "dressUp/Earrings";
        case Necklace: return "dressUp/Necklace";
        case Print: return "dressUp/Prints";
        case Shoe: return "dressUp/Shoes";
        case Shirt: return "dressUp/Shirts";
        case Skirt: return "dressUp/Skirts";
        case Cloak: return "dressUp/Cloaks";
        case Hat: return "dressUp/christmasHats";
        case ChristmasTopper: return "dressUp/christmasTopper";
        case ChristmasHorns: return "dressUp/christmasHorns";
        default: return "";
    }
}

SkinPtr Tailor::CopyOf(std::string_view skinName) const {
    auto copy = std::make_shared<Skin>("custom skin");
    if (const SkinPtr source = rig.Data().FindSkin(skinName))
        copy->Add(*source);
    else
        Log::Error("The rig '{}' has no skin '{}'", rig.Data().path, skinName);
    return copy;
}

void Tailor::Add(Skin& skin, Hairstyle hairstyle) const {
    if (const SkinPtr hair = rig.Data().FindSkin(SkinName(hairstyle))) skin.Add(*hair);
}

void Tailor::Add(Skin& skin, const BodyPatternInfo& pattern) const {
    const SkinPtr white = rig.Data().FindSkin(SkinName(pattern.pattern));
    if (!white) return;
    Skin tinted = *white;
    RigUtils::ChangeColor(tinted, rig.GetSkeleton(), pattern.color);
    skin.Add(tinted);
}

void Tailor::Add(Skin& skin, std::span<const ClothesItem> pieces, UnicornCategory shape) const {
    for (const ClothesItem& piece : pieces) {
        const Picture sprite = piece.TryGetSprite(shape);
        const DressUpItemType type = piece.GetDressUpCategory();
        if (sprite &&
            !SetPiece(skin, TemplateSkinName(type), NameInRig(piece.slot), NameInRig(piece.attachmentName), sprite))
            Log::Error("Template attachment for {} {} is null", EnumName(type), EnumName(piece.slot));
    }
}

void Tailor::Add(Skin& skin, std::span<const ClothesItemFairyGirl> pieces) const {
    for (const ClothesItemFairyGirl& piece : pieces) {
        const Picture sprite = piece.TryGetSprite();
        if (sprite &&
            !SetPiece(skin, RigData::DEFAULT_SKIN, EnumName(piece.slot), EnumName(piece.attachmentName), sprite))
            Log::Error("Template attachment for {} is null", EnumName(piece.slot));
    }
}

bool Tailor::SetPiece(Skin& skin, std::string_view templateSkin, std::string_view slotName,
                      std::string_view attachmentName, const Picture& sprite) const {
    const int slot = rig.Data().FindSlot(slotName);
    if (slot == RigData::NONE) {
        Log::Error("Attachment not found");
        return true;
    }
    const Skin* templates = templateSkin.empty() ? &skin : rig.Data().FindSkin(templateSkin).get();
    const Attachment* placed = templates ? templates->Find(slot, attachmentName) : nullptr;
    if (placed) skin.Set(slot, std::string(attachmentName), placed->Remapped(sprite));
    return placed != nullptr;
}

void Tailor::ApplySkin(SkinPtr skin) const {
    rig.GetSkeleton().SetSkin(std::move(skin));
    rig.GetSkeleton().ResetSlotsToSetupPose();
    rig.Step(0);
}

}  // namespace game::inline looks
