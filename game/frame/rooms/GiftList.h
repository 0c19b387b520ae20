#pragma once

#include <cstdint>
#include <vector>
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "game/Game.h"

namespace engine::inline content {
class Fields;
}

namespace game::inline frame {

BOOST_DEFINE_ENUM_CLASS(GiftboxType, Coins, ItemLevel, MatchingMachine, ClothesRack, DressUp, DanceFloor)

/// A gift that waits in the main room.
struct GiftData {
    void Describe(Fields& fields);

    /// At exactly 0 the gift stands at its display item.
    float x = 0;
    float z = 0;
    GiftboxType type = GiftboxType::Coins;
    int coinAmount = 0;
    /// The display item that it belongs to; 255 before the first.
    uint8_t giftIndex = 0;
    /// What stands for it in the room. Not saved.
    Handle<Object> box;
};

/// The saved gifts, oldest first. In the main room `World` holds the list, and changes go through it.
struct GiftList {
    /// Empty when none is saved, or what is saved cannot be read.
    static GiftList Load();
    /// Whether the main room has ever written its list.
    static bool IsSaved();
    /// Adds to the saved list; for the scenes outside the main room.
    static void Append(const GiftData& gift);
    /// The number of toy gifts handed out so far.
    static int ToyGiftIndex();
    static void SetToyGiftIndex(int count);
    /// Whether a box of coins is waiting.
    static bool CoinGiftActive();
    static void SetCoinGiftActive(bool active);

    void Describe(Fields& fields);
    void Save() const;

    std::vector<GiftData> list;
};

}  // namespace game::inline frame
