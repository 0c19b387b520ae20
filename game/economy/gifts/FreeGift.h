#pragma once

#include "game/creatures/AnimalData.h"

namespace game::inline economy {

/// The numbers are saved.
enum class ShopFreeRewardTypes {
    FreePegasi = -1,
    None,
    Glasses,
    Cloak,
    Coins,
    HairSpray_Blue,
    HairSpray_Pink,
    HairSpray_Yellow,
    HairSpray_Green,
    HairSpray_Orange,
    HairSpray_Red,
    BoomBox1,
    BoomBox2,
    BoomBox3,
};
BOOST_DESCRIBE_ENUM(ShopFreeRewardTypes, FreePegasi, None, Glasses, Cloak, Coins, HairSpray_Blue, HairSpray_Pink,
                    HairSpray_Yellow, HairSpray_Green, HairSpray_Orange, HairSpray_Red, BoomBox1, BoomBox2, BoomBox3)

/// The gift that may be claimed once in a calendar day. The gifts follow the number of claims, so missed days cost
/// nothing: an egg, three fixed ones, and then a draw.
class FreeGift {
public:
    /// The egg of the first claim.
    static UnicornTypes FirstGiftKind();

    /// Reads the saved state, and draws a new gift if the last was claimed before today.
    static FreeGift Load();

    /// What waits, or what was claimed today.
    ShopFreeRewardTypes Reward() const { return assignedReward; }
    bool IsAvailable() const { return !isClaimed; }
    /// Does nothing unless it is available.
    void Claim();

private:
    void Save() const;

    /// The number of the next claim.
    int currentDay = 1;
    ShopFreeRewardTypes assignedReward = ShopFreeRewardTypes::None;
    bool isClaimed = true;
};

}  // namespace game::inline economy
