#pragma once

#include <span>

#include "engine/rig/Rig.h"
#include "game/looks/SkinSaveClothes.h"
#include "game/looks/catalogue/ClothesItem.h"

namespace game::inline looks {

/// Builds skins for one rig out of the rig's own. It knows nothing of who wears them, or of what is saved.
class Tailor {
public:
    /// The rig's skin for a look; empty for `Default`.
    static std::string SkinName(Hairstyle hairstyle);
    static std::string SkinName(BodyPatterns pattern);
    /// The skin of an adult's rig that places the pieces of this type. Empty for the eyes, which each kind places.
    static std::string_view TemplateSkinName(DressUpItemType type);

    explicit Tailor(Rig& rig) : rig(rig) {}

    /// A new skin to build on.
    SkinPtr CopyOf(std::string_view skinName) const;
    SkinPtr CopyOf(UnicornTypes kind) const { return CopyOf(AnimalData::GetUnicornSkinNameByType(kind, true)); }

    /// These replace what the skin has in the same places, and remove nothing. A hairstyle or pattern that the rig
    /// lacks is passed over; a piece that cannot be placed is logged.
    void Add(Skin& skin, Hairstyle hairstyle) const;
    void Add(Skin& skin, const BodyPatternInfo& pattern) const;
    void Add(Skin& skin, std::span<const ClothesItem> pieces, UnicornCategory shape) const;
    void Add(Skin& skin, std::span<const ClothesItemFairyGirl> pieces) const;

    /// Puts the skin on, with the slots in their setup pose, and shows it in this very frame.
    void ApplySkin(SkinPtr skin) const;

private:
    /// False if the slot is there but has no template.
    bool SetPiece(Skin& skin, std::string_view templateSkin, std::string_view slotName, std::string_view attachmentName,
                  const Picture& sprite) const;

    Rig& rig;
};

}  // namespace game::inline looks
