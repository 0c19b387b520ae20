/*
 * Shows the player's tunes on the HUD and takes payment in them. Changes go to PlayerDataManager
 * first, and UpdateCount then reads the total back for the label. Pulse, Show and Hide scale the
 * same object, so each cancels its running tweens before anything else.
 */
#include "game/economy/tunes/TunesBar.h"

#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomUIManager.h"

namespace game::inline economy {
namespace {

constexpr float SHOW_TIME = 0.5f;

}  // namespace

Handle<TunesBar> TunesBar::Instance() {
    const Handle<RoomUIManager> hud = BaseRoomController::UiManager();
    return hud ? hud->tunesBar : nullptr;
}

void TunesBar::Describe(Fields& fields) {
    fields.Required("tunesCountText", tunesCountText);
    fields.Required("icon", icon);
    fields.Required("flashes", flashes);
    fields.Required("barButton", barButton);
    fields.Required("canvasGroup", canvasGroup);
}

Tween TunesBar::AddTunes(int count) {
    PlayerDataManager::AddTunes(count);
    return Pulse();
}

Tween TunesBar::Pulse() {
    Tween::CancelAll(Owner());
    // A cancelled pulse may have stopped midway, say at 1.1, and the next one has to start from
    // the normal size.
    Owner().SetLocalScale(1);
    UpdateCount();
    return Tween::Scale(Owner(), 1.2f, 0.25f).PingPong(1);
}

bool TunesBar::TryBuy(int price) {
    // A price equal to the count can be paid: 10 tunes at a price of 10 leave 0.
    if (PlayerDataManager::GetTunesCount() < price) return false;
    PlayerDataManager::SetTunes(PlayerDataManager::GetTunesCount() - price);
    UpdateCount();
    return true;
}

void TunesBar::UpdateCount() {
    tunesCountText->SetText(std::to_string(PlayerDataManager::GetTunesCount()));
}

void TunesBar::Show(bool animate) {
    UpdateCount();
    Tween::CancelAll(Owner());
    Owner().SetActive(true);
    Owner().SetLocalScale(animate ? 0 : 1);
    // Kept so that Flash can tell that the bar is still moving. The tween of Pulse is not kept, so
    // it does not hold back a flash.
    if (animate) showOrHide = Tween::Scale(Owner(), 1, SHOW_TIME);
}

void TunesBar::Hide(bool animate) {
    Tween::CancelAll(Owner());
    if (!animate) return Owner().SetActive(false);
    // The object stays active until it has shrunk. Show cancels this tween, so that a bar called
    // back midway is not switched off later.
    showOrHide = Tween::Scale(Owner(), 0, SHOW_TIME).OnComplete([this] { Owner().SetActive(false); });
}

void TunesBar::Flash() {
    if (showOrHide.IsRunning() || !Owner().IsActive()) return;
    for (LerpBase* const flash : flashes) flash->StartLerp();
}

void TunesBar::ChangeInteractivity(bool interactable) {
    barButton->interactable = canvasGroup->interactable = interactable;
    canvasGroup->alpha = interactable ? 1 : 0.5f;
}

}  // namespace game::inline economy
