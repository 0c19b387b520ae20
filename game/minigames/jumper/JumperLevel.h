#pragma once

#include "game/minigames/jumper/JumperPresetData.h"
#include "game/minigames/jumper/JumperPresetTypes.h"

namespace game::inline minigames {

/// What one run is played for, and how far up that lies.
struct JumperLevel {
    /// The top row of a run for a tune or for coins.
    static constexpr int CUSTOM_LEVEL_DISTANCE = 120;
    /// What a custom level's gift holds.
    static constexpr int COIN_AMOUNT = 20;

    /// The run that the player's progress calls for.
    static JumperLevel Choose(JumperPresetTypes presetType, const JumperPresetData& preset);

    /// Saves the prize, for the room to show.
    void AddGift() const;

    bool isPortal = false;
    /// From 0.
    int number = 0;
    JumperGiftType giftType = JumperGiftType::Gift;
    /// A gift of coins, which leaves the level as it is.
    bool isCustom = false;
    /// The prize's row.
    int topRow = CUSTOM_LEVEL_DISTANCE;
    /// The row that fills the progress bar.
    int lastDistance = CUSTOM_LEVEL_DISTANCE;
};

}  // namespace game::inline minigames
