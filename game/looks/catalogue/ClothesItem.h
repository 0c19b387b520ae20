#pragma once

#include <map>

#include "engine/render/Picture.h"
#include "game/creatures/AnimalData.h"
#include "game/looks/DressUpTypes.h"

namespace game::inline looks {

/// The slots of an adult's rig that clothes fill.
BOOST_DEFINE_ENUM_CLASS(ClothesSlot, dressUp_Glasses, dressUp_PupilRight, dressUp_PupilLeft, dressUp_EarringLeft,
                        dressUp_EarringRight, dressUp_Necklace, dressUp_BodyPrint, dressUp_ShoeLeftBack,
                        dressUp_ShoeLeftFront, dressUp_ShoeRightBack, dressUp_ShoeRightFront, eyeIriseLeft,
                        eyeIriseRight, dressUp_shirts, dressUp_shirtsSleeve, dressUp_shirtsSleeveBack, dressUp_skirts,
                        dressUp_skirtsBottom, dressUp_cloaks, christmasHatTop, christmasHatBottom, christmasTopper,
                        christmasHorns, christmasHorns2, dressUp_SockLeftBack, dressUp_SockLeftFront,
                        dressUp_SockRightBack, dressUp_SockRightFront, dressUp_pantsLegF, dressUp_pantsLegB)
/// Each slot's attachment has the slot's name.
using ClothesAttachment = ClothesSlot;

BOOST_DEFINE_ENUM_CLASS(ClothesSlotFairyGirl, dressSlim, dressL_Wide, dressL_Slim, dressR_Slim, dressR_Wide, sleeveL,
                        sleeveR, necklace, shoeL, shoeR, dressWide)
BOOST_DEFINE_ENUM_CLASS(ClothesAttachmentFairyGirl, dressSlim, dressWide, sleeveR, necklace, shoeFront, shoeInner,
                        shoeOuter)

/// The member's name, but for the irises, which the rigs spell "eyeIrisLeft" and "eyeIrisRight".
std::string_view NameInRig(ClothesSlot slot);

/// One piece of something that a creature wears.
struct ClothesItem {
    std::string spritePath;
    ClothesSlot slot{};
    ClothesAttachment attachmentName{};
    /// In place of `spritePath`, for some bodies.
    std::map<UnicornCategory, std::string> specificSpritesPath;

    /// Empty without a path; a picture that is missing is logged as well.
    Picture TryGetSprite(UnicornCategory shape) const;
    const std::string& PathFor(UnicornCategory shape) const;
    DressUpItemType GetDressUpCategory() const;
};

/// One piece of something that the fairy wears.
struct ClothesItemFairyGirl {
    std::string spritePath;
    ClothesSlotFairyGirl slot{};
    ClothesAttachmentFairyGirl attachmentName{};

    Picture TryGetSprite() const;
    DressUpItemType GetDressUpCategory() const;
};

}  // namespace game::inline looks
