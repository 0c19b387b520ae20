#pragma once

#include "game/room/display/ItemsDisplay.h"

namespace game::inline room {

/// What a developer's buttons can do to the main room's toys. No player can reach it.
class ToyCheats final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;

    /// Counts from the first toy again in every visit.
    void UnlockNextGift();
    /// For this visit only.
    void UnlockAllGifts();
    void UpdateGifts();
    void DeleteData();

private:
    Handle<ItemsDisplayMainRoom> itemsDisplay;
    int currentGift = 0;
};

}  // namespace game::inline room
