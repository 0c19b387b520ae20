/*
 * Keeps the tune counter and the look of the machines in step with what the player owns.
 * Initialize reads the ownership, dresses the machines and listens for taps and drops; these lead
 * to TryUnlockToy, which pays through TunesBar, opens the machine and records the purchase. When
 * unlockedCount reaches the number of toys, the counter goes away.
 */
#include "game/room/arcade/ArcadeRoomToysController.h"

#include "game/economy/tunes/TuneHintsPopupController.h"
#include "game/economy/tunes/TunesBar.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/room/arcade/ArcadeUnlockableToy.h"
#include "game/ui/analytics/AnalyticsTracker.h"

namespace game::inline room {

void ArcadeRoomToysController::Describe(Fields& fields) {
    fields.Required("toys", toys);
}

void ArcadeRoomToysController::Initialize() {
    // A second call would listen twice and count the owned machines again, so a filled tunesBar
    // ends it here.
    if (tunesBar) return;
    tunesBar = TunesBar::Instance();
    tunesBar->Show(false);
    Listen(tunesBar->OnBarClick(), [this] { OnTunesBarClick(); });

    const auto sell = [this](ArcadeUnlockableToy& machine) { TryUnlockToy(machine); };
    for (const auto& machine : toys) {
        Listen(machine->OnLockedToyClick, sell);
        Listen(machine->OnLockedToyDraggedOver, sell);
        if (machine->IsLocked()) {
            machine->Lock();
        } else {
            machine->Unlock(false);
            ++unlockedCount;
        }
    }
    HideTuneBarIfAllUnlocked(false);
}

void ArcadeRoomToysController::TryUnlockToy(ArcadeUnlockableToy& machine) {
    if (!tunesBar->TryBuy(machine.Price())) {
        tunesBar->Flash();
        return OnTunesBarClick();
    }
    machine.Unlock(true);
    ++unlockedCount;
    HideTuneBarIfAllUnlocked(true);
    // Unlock changed just the looks; the ownership is recorded here. unlockedCount has already
    // gone up, so the tracked number includes this machine.
    PlayerDataManager::UnlockArcadeToy(machine.Kind());
    AnalyticsTracker::TrackArcadeRoomUnlockedToy(machine.Kind(), unlockedCount);
}

void ArcadeRoomToysController::ForceUnlockAll() {
    for (const auto& machine : toys) {
        if (machine->IsLocked()) machine->Unlock(true);
    }
    // Set outright, not counted up: no purchase is recorded, so IsLocked still answers from the
    // player's data, and a repeated call would count the same machines again.
    unlockedCount = static_cast<int>(toys.size());
    HideTuneBarIfAllUnlocked(true);
}

void ArcadeRoomToysController::OnTunesBarClick() {
    SoundController::PlaySound(Sounds::ButtonClick);
    TuneHintsPopupController::Offer(false);
}

void ArcadeRoomToysController::HideTuneBarIfAllUnlocked(bool animate) {
    if (unlockedCount == std::ssize(toys)) tunesBar->Hide(animate);
}

}  // namespace game::inline room
