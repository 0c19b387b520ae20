#pragma once

#include "game/Game.h"

namespace game::inline looks {

/// The panels of the wardrobe. Names are saved.
BOOST_DEFINE_ENUM_CLASS(DressUpCategoryType, None, Glasses, Earring, Necklace, Print, Shoe, EyeIris, Shirt, Skirt,
                        Cloak, Hat, Sets, Dress, Hairstyle)

/// What a creature can wear. Both the names and the numbers are saved, so new items go at the end.
// clang-format off
LONG_ENUM(UnicornDressUpItem,
    None,
    Eye_01, Eye_02, Eye_03, Eye_04, Eye_05, Eye_06,
    Glasses_01, Glasses_02, Glasses_03, Glasses_04, Glasses_05, Glasses_06,
    Earring_01, Earring_02, Earring_03, Earring_04, Earring_05, Earring_06,
    Necklace_01, Necklace_02, Necklace_03, Necklace_04, Necklace_05, Necklace_06,
    Print_01, Print_02, Print_03, Print_04, Print_05, Print_06,
    Shirt_01, Shirt_02, Shirt_03, Shirt_04, Shirt_05,
    Skirt_01, Skirt_02, Skirt_03, Skirt_04, Skirt_05,
    Cloaks_01, Cloaks_02, Cloaks_03, Cloaks_04, Cloaks_05,
    Shoes_01, Shoes_02, Shoes_03, Shoes_04, Shoes_05, Shoes_06,
    Cloaks_Christmas, Earring_07_Christmas, Glasses_07_Christmas, Print_Christmas_01, Print_Christmas_02,
    Shirt_Christmas_01, Shirt_Christmas_02, Shirt_Christmas_03, Shoes_07_Christmas,
    Skirt_Christmas_01, Skirt_Christmas_02, Necklace_Christmas_01, Necklace_Christmas_02, Necklace_Christmas_03,
    Hat_Christmas_01, Hat_Christmas_02, Hat_Christmas_03,
    TopHat_Christmas_01, TopHat_Christmas_02, TopHat_Christmas_03, Horns_Christmas,
    Shoes_08_Holo_IAP, Shoes_09_Edgy_IAP, Shoes_10_Fire_IAP, Shoes_11_School_IAP, Shoes_12_Futuristic_IAP,
    Skirt_Edgy_IAP, Skirt_Fire_IAP, Skirt_Futuristic_IAP, Skirt_Holo_IAP, Skirt_School_IAP,
    Shirt_Edgy_IAP, Shirt_Fire_IAP, Shirt_Futuristic_IAP, Shirt_Holo_IAP, Shirt_School_IAP,
    Glasses_08_Edgy_IAP, Glasses_09_Fire_IAP, Glasses_10_School_IAP, Glasses_11_Futuristic_IAP,
    Necklace_10_Holo_IAP, Necklace_11_Edgy_IAP, Necklace_12_Fire_IAP, Necklace_13_Futuristic_IAP,
    Earring_08_Holo_IAP, Earring_09_Edgy_IAP, Earring_10_Fire_IAP, Earring_11_School_IAP, Glasses_12_Holo_IAP,
    Glasses_13, Earring_12, Necklace_14, Shirt_06, Skirt_06, Cloaks_06, Shoes_13, Eye_07)
// clang-format on
static_assert(static_cast<int>(UnicornDressUpItem::Eye_07) == 108);

/// What a catalogue entry is; an outfit holds one item of each type. The numbers are saved.
BOOST_DEFINE_ENUM_CLASS(DressUpItemType, Null, Glasses, Pupil, Earring, Necklace, Print, Shoe, EyeIris, Shirt, Skirt,
                        Cloak, Hat, ChristmasTopper, ChristmasHorns, Dress, Hairstyle, ClothesSet)

BOOST_DEFINE_ENUM_CLASS(DressUpLockType, Unlocked, Coins, Ads)

// Of these four, too, the names and the numbers are saved.
BOOST_DEFINE_ENUM_CLASS(FairyDressUpItem, Dress_Default, Dress_Dark, Dress_Holo, Dress_Jeans, Dress_Rock, Dress_Tiger,
                        Dress_White, Shoes_Default, Shoes_Dark, Shoes_Pink, Shoes_Blue, Necklace_Default,
                        Necklace_Leather, Necklace_Star, Necklace_Stone)
BOOST_DEFINE_ENUM_CLASS(Hairstyle, Default, Edgy, Fire, Futuristic, Holographic, School)
BOOST_DEFINE_ENUM_CLASS(BodyPatterns, Default, Cow, Flowers, Geometric, Hearts, Peony, Skeleton, Stars, Tiger)
BOOST_DEFINE_ENUM_CLASS(ClothesSet, Edgy, Fire, Futuristic, Holographic, School)

/// The panel in which items of this type are offered and unlocked.
constexpr DressUpCategoryType GetCategoryFromItemType(DressUpItemType type) {
    using enum DressUpItemType;
    switch (type) {
        case Glasses: return DressUpCategoryType::Glasses;
        case Earring: return DressUpCategoryType::Earring;
        case Necklace: return DressUpCategoryType::Necklace;
        case Print: return DressUpCategoryType::Print;
        case Shoe: return DressUpCategoryType::Shoe;
        case Shirt: return DressUpCategoryType::Shirt;
        case Skirt: return DressUpCategoryType::Skirt;
        case Cloak: return DressUpCategoryType::Cloak;
        case Dress: return DressUpCategoryType::Dress;
        case Pupil:
        case EyeIris: return DressUpCategoryType::EyeIris;
        case Hat:
        case ChristmasTopper:
        case ChristmasHorns: return DressUpCategoryType::Hat;
        default: return DressUpCategoryType::None;
    }
}

}  // namespace game::inline looks
