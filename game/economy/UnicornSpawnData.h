#pragma once

#include "engine/render/Picture.h"
#include "game/creatures/AnimalData.h"

namespace game::inline economy {

/// How a kind is normally obtained.
enum class UnicornUnlockType { Default = 0, Basketball = 1, ArcadeRoom = 3 };
BOOST_DESCRIBE_ENUM(UnicornUnlockType, Default, Basketball, ArcadeRoom)

/// The feature that a kind opens.
BOOST_DEFINE_ENUM_CLASS(KeyType, None, Portal, HairColoring, ArcadeRoom)

/// A kind of creature as the shop and the locks see it.
struct UnicornSpawnData {
    void Describe(Fields& fields) {
        fields.Required("unicornType", unicornType);
        fields.Optional("price", price);
        fields.Optional("canPurchase", canPurchase);
        fields.Optional("unlockType", unlockType);
        fields.Optional("keyType", keyType);
    }

    Picture Egg() const { return Picture::Load("creatures/babies/eggs@" + KindKey(unicornType)); }
    Picture GrownUp() const { return Picture::Load("creatures/portraits@" + KindKey(unicornType)); }

    UnicornTypes unicornType = UnicornTypes::None;
    int price = 0;
    /// Whether coins can buy it.
    bool canPurchase = false;
    UnicornUnlockType unlockType = UnicornUnlockType::Default;
    KeyType keyType = KeyType::None;
};

}  // namespace game::inline economy
