#pragma once

#include <array>
#include <optional>

#include "engine/render/Picture.h"
#include "game/creatures/AnimalData.h"

namespace game::inline economy {

/// How a kind is obtained. Each has exactly one way.
BOOST_DEFINE_ENUM_CLASS(UnicornUnlockType, Shop, Matching, Start, FreeGift, DailyBonus, Portal, ArcadeRoom, Basketball)

/// The feature that a kind opens.
BOOST_DEFINE_ENUM_CLASS(KeyType, None, Portal, HairColoring, ArcadeRoom)

/// A kind of creature as the shop and the locks see it: one line of the `KindCatalogue`. Content names an
/// `Asset<UnicornSpawnData>` by its kind alone.
struct UnicornSpawnData {
    /// Throws for `None`.
    static const UnicornSpawnData& Of(UnicornTypes kind);
    static UnicornSpawnData Load(const std::string& kindName);

    void Describe(Fields& fields);

    UnicornUnlockType UnlockType() const { return parents ? UnicornUnlockType::Matching : source; }
    bool CanPurchase() const { return UnlockType() == UnicornUnlockType::Shop; }
    Picture Egg() const { return Picture::Load("creatures/babies/eggs@" + KindKey(unicornType)); }
    Picture GrownUp() const { return Picture::Load("creatures/portraits@" + KindKey(unicornType)); }

    UnicornTypes unicornType = UnicornTypes::None;
    int price = 0;
    /// The two adults that the matching machine makes it from.
    std::optional<std::array<UnicornTypes, 2>> parents;
    KeyType keyType = KeyType::None;

private:
    UnicornUnlockType source = UnicornUnlockType::Shop;
};

}  // namespace game::inline economy
