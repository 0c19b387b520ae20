/*
 * Turns a tap on a piece of trash into coins, a sound and an effect, and tints the piece to suit
 * the environment. TrashController creates it and hands it a record through Init; a tap gives that
 * record back to RemoveTrashData, which finds the saved one by its serial.
 */
#include "game/room/care/TrashBehaviour.h"

#include "game/economy/coins/CoinsBar.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/BaseRoomController.h"

namespace game::inline room {

namespace {

// The types that sound like paper; the others, apart from the coin, sound wet.
constexpr int PAPER_TYPES[] = {1, 6};

}  // namespace

void TrashBehaviour::Describe(Fields& fields) {
    fields.Required("poofFX", poofFX);
    fields.Required("sr", sr);
}

void TrashBehaviour::OnActivated() {
    ListenWhileActive(EnvironmentEffectController::OnUpdateEnvironment(),
                      [this](EnvironmentEffectType effect, float fraction) { UpdateVisuals(effect, fraction); });
}

void TrashBehaviour::OnStarted() {
    // The listener hears of later changes, so a new piece has to ask for the present effect once.
    if (const auto now = EnvironmentEffectController::TryUpdateVisuals()) UpdateVisuals(now->effect, now->fraction);
}

void TrashBehaviour::OnTouch(const SharedTouch&) {
    // Two fingers may land on it in one frame.
    if (Owner().IsDoomed()) return;
    // The object can still be read after this: the lines below use its record and position.
    CollectSilently();
    BaseRoomController::AddEarnedCoins(trashData.coinAmount);
    PlayPickUpSound();
    TrashController::RemoveTrashData(trashData);
    Instantiate(poofFX, Owner().Position());
}

void TrashBehaviour::Init(const TrashData& data, const Picture& picture) {
    trashData = data;
    sr->picture = picture;
}

void TrashBehaviour::CollectSilently() {
    // Earned coins are not added here but in OnTouch, so those from CollectAllTrash stay out of
    // that count.
    CoinsBar::AddCoins(trashData.coinAmount, Owner().Position());
    Owner().Destroy();
}

void TrashBehaviour::UpdateVisuals(EnvironmentEffectType effect, float fraction) {
    sr->color = EnvironmentEffectController::GetItemColor(effect, fraction);
}

void TrashBehaviour::PlayPickUpSound() const {
    if (trashData.type == TrashData::COIN_TRASH_INDEX)
        return SoundController::PlaySoundCustomPitch(Sounds::CoinPickUp, 1);
    const bool isPaper = std::ranges::count(PAPER_TYPES, trashData.type) > 0;
    SoundController::PlaySound(isPaper ? Sounds::PickUpPaperTrash : Sounds::PickUpWetTrash);
}

}  // namespace game::inline room
