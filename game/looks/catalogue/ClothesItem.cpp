/*
 * Finds the picture for a piece of clothing and the item type that its slot belongs to. The path
 * may depend on the body, and a load that fails with an exception is logged and gives an empty
 * picture, so one bad piece doesn't stop the dressing. The types derived from slots also steer the
 * checks of the rigs.
 */
#include "game/looks/catalogue/ClothesItem.h"

#include "engine/core/Log.h"

namespace game::inline looks {
namespace {

Picture LoadSprite(const std::string& path) {
    // A piece without a path is no error here, so nothing is logged.
    if (path.empty()) return {};
    try {
        return Picture::Load(path);
    } catch (const ContentError&) {
        // Handlers are tried in order, so this one stands before the general one to keep its own
        // message.
        Log::Error("Clothes sprite not found: {}", path);
    } catch (const std::exception&) {
        Log::Error("Sprite not loaded correctly, path: {}", path);
    }
    return {};
}

}  // namespace

std::string_view NameInRig(ClothesSlot slot) {
    // The enumerators spell the irises with an extra e that the rigs' slots lack; other slots go
    // by the enumerator's name.
    if (slot == ClothesSlot::eyeIriseLeft) return "eyeIrisLeft";
    return slot == ClothesSlot::eyeIriseRight ? "eyeIrisRight" : EnumName(slot);
}

// The reference points into this item and lasts no longer than it does. An entry for the shape
// wins even if its path is empty, and the piece then has no picture on that body.
const std::string& ClothesItem::PathFor(UnicornCategory shape) const {
    const auto specific = specificSpritesPath.find(shape);
    return specific == specificSpritesPath.end() ? spritePath : specific->second;
}

Picture ClothesItem::TryGetSprite(UnicornCategory shape) const {
    return LoadSprite(PathFor(shape));
}

DressUpItemType ClothesItem::GetDressUpCategory() const {
    using enum ClothesSlot;
    // Slots worn together share a type: socks go with shoes, and trouser legs with skirts. There
    // is no default case, so a compiler can warn of a slot left out, and a value that matches none
    // reaches the log below.
    switch (slot) {
        case dressUp_Glasses: return DressUpItemType::Glasses;
        case dressUp_PupilRight:
        case dressUp_PupilLeft: return DressUpItemType::Pupil;
        case dressUp_EarringLeft:
        case dressUp_EarringRight: return DressUpItemType::Earring;
        case dressUp_Necklace: return DressUpItemType::Necklace;
        case dressUp_BodyPrint: return DressUpItemType::Print;
        case dressUp_ShoeLeftBack:
        case dressUp_ShoeLeftFront:
        case dressUp_ShoeRightBack:
        case dressUp_ShoeRightFront:
        case dressUp_SockLeftBack:
        case dressUp_SockLeftFront:
        case dressUp_SockRightBack:
        case dressUp_SockRightFront: return DressUpItemType::Shoe;
        case eyeIriseLeft:
        case eyeIriseRight: return DressUpItemType::EyeIris;
        case dressUp_shirts:
        case dressUp_shirtsSleeve:
        case dressUp_shirtsSleeveBack: return DressUpItemType::Shirt;
        case dressUp_skirts:
        case dressUp_skirtsBottom:
        case dressUp_pantsLegF:
        case dressUp_pantsLegB: return DressUpItemType::Skirt;
        case dressUp_cloaks: return DressUpItemType::Cloak;
        case christmasHatTop:
        case christmasHatBottom: return DressUpItemType::Hat;
        case christmasTopper: return DressUpItemType::ChristmasTopper;
        case christmasHorns:
        case christmasHorns2: return DressUpItemType::ChristmasHorns;
    }
    Log::Error("Category not defined for slot {}", static_cast<int>(slot));
    return DressUpItemType::Null;
}

Picture ClothesItemFairyGirl::TryGetSprite() const {
    return LoadSprite(spritePath);
}

DressUpItemType ClothesItemFairyGirl::GetDressUpCategory() const {
    using enum ClothesSlotFairyGirl;
    // Relies on the order of the enum: a slot inserted before `sleeveR` becomes part of the dress,
    // and `RequireWholeDress` then demands it of each dress.
    if (slot <= sleeveR) return DressUpItemType::Dress;
    if (slot == necklace) return DressUpItemType::Necklace;
    return slot == shoeL || slot == shoeR ? DressUpItemType::Shoe : DressUpItemType::Null;
}

}  // namespace game::inline looks
