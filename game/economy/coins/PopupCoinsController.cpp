/*
 * Holds the coins of an opened box until they are paid out exactly once, either thrown into the
 * world on closing or booked for the next bar.
 */
#include "game/economy/coins/PopupCoinsController.h"

#include "game/economy/coins/CoinsBar.h"
#include "game/frame/rooms/World.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {

void PopupCoinsController::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields.Required("coinsText", coinsText);
}

void PopupCoinsController::Init(int coins, Vec3 position) {
    // Shown again before the last amount was paid, the popup books that amount first instead of
    // overwriting it.
    PutByUnpaidCoins();
    coinsText->SetText(std::to_string(coins));
    spawnPosition = position;
    unpaidCoins = coins;
}

void PopupCoinsController::OnClose() {
    if (const auto world = World::Instance()) {
        // Zeroed as it is handed over, so `OnDeactivated` finds nothing left to pay.
        world->SpawnCoins(std::exchange(unpaidCoins, 0), spawnPosition);
        SavedData::SetInt("FirstBonusCoins", 1);
    }
    PopupController::OnClose();
}

void PopupCoinsController::OnDeactivated() {
    PopupController::OnDeactivated();
    PutByUnpaidCoins();
}

void PopupCoinsController::PutByUnpaidCoins() {
    if (unpaidCoins > 0) CoinsBar::AddNotSavedCoins(std::exchange(unpaidCoins, 0));
}

}  // namespace game::inline economy
