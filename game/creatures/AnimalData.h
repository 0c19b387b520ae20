#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace game::inline creatures {

/// The kinds of creature; the player has at most one of each. Both the names and the numbers are saved, which is why
/// `None` stands in the middle.
BOOST_DEFINE_ENUM_CLASS(UnicornTypes, SmallBlue, SmallChonky, SmallFiery, SmallMint, SmallPeach, SmallPear, SmallPinky,
                        SmallRainbow, SmallRosy, SmallSnowy, SmallStary, TallEmo, TallFiery, TallFluffy, TallLocks,
                        TallOrange, TallPinky, TallPonytail, TallPurple, TallRainbow, TallWavy, DedozevAmethyst,
                        DedozevAngel, DedozevButterfly, DedozevCurly, DedozevDragon, DedozevPrincess, DedozevPunky,
                        DedozevSapphire, DedozevSparky, DedozevSwirly, None, TallRetro, TallRainbow_IAP,
                        TallMoonlight_IAP, DedozevBee, TallSubscription, DedozevGinger, TallChristmas,
                        TallChocolate_IAP, TallJelly_IAP, TallCandy_IAP)

/// Which of the three bodies a kind has.
BOOST_DEFINE_ENUM_CLASS(UnicornCategory, Small, Tall, Flying, Null)

/// `Null` means not owned; `Baby` is never stored.
enum class AnimalLifeTypes { Egg = 0, Newborn = 1, Baby = 2, Adult = 3, Null = -1 };
BOOST_DESCRIBE_ENUM(AnimalLifeTypes, Egg, Newborn, Baby, Adult, Null)

/// Every kind but `None`, by number.
std::vector<UnicornTypes> AllKinds();

/// The kind's name followed by `suffix`, as its save keys are.
std::string KindKey(UnicornTypes kind, std::string_view suffix = {});

constexpr bool IsEggOrNewborn(AnimalLifeTypes stage) {
    return stage == AnimalLifeTypes::Egg || stage == AnimalLifeTypes::Newborn;
}

/// One creature.
struct AnimalData {
    static UnicornCategory GetUnicornCategoryFromUnicornType(UnicornTypes kind);
    /// "smallSkins/smallBlue" for the adult's rig, "smallBlue" for the newborn's.
    static std::string GetUnicornSkinNameByType(UnicornTypes kind, bool adult);

    UnicornTypes type = UnicornTypes::None;
    /// The stage that its object was made for.
    AnimalLifeTypes lifeType = AnimalLifeTypes::Egg;
    /// Unique over the player's whole history.
    int id = 0;
};

}  // namespace game::inline creatures
