/*
 * Keeps the exclamation mark in step with the waiting gift and shows a banner at intervals. One
 * countdown in Tick serves both the pause and the banner's time on show, with isShowing telling
 * which is running. The controller decides when the banner comes and goes, and the banner runs its
 * own movements as a task.
 */
#include "game/economy/gifts/GiftBannerController.h"

#include "engine/core/Time.h"
#include "game/economy/gifts/FreeGiftButton.h"
#include "game/ui/hints/ExclamationMark.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline economy {

namespace {

constexpr float FREE_SLOT_SHOW_DURATION = 5;
constexpr float FREE_SLOT_COOLDOWN = 120;
constexpr float BEAT = 0.25f;
constexpr float SWING_ANGLE = 5;

}  // namespace

void FreeSlotUnclaimedNotification::ShowNotification() {
    StopMoving();
    Owner().SetLocalScale(0);
    Start(Wave());
}

// Growing takes 0.5 seconds, five swings 2.5, straightening 0.2 and the rest 1.5, so the pulse
// starts at 4.7.
Task FreeSlotUnclaimedNotification::Wave() {
    co_await Tween::Scale(Owner(), 1, 2 * BEAT).Ease(Ease::OutBack);
    // A swing is out and back; the pulse that follows may be cut short by the controller's five seconds.
    co_await Tween::RotateZ(Owner(), SWING_ANGLE, BEAT).PingPong(5);
    co_await Tween::RotateZ(Owner(), 0, 0.2f);
    co_await Seconds(1.5f);
    co_await Tween::Scale(Owner(), 1.1f, BEAT).PingPong(4);
    HideNotification();
}

void FreeSlotUnclaimedNotification::HideNotification() {
    StopMoving();
    Tween::Scale(Owner(), 0, BEAT).Ease(Ease::InBack);
}

void FreeSlotUnclaimedNotification::OnDeactivated() {
    StopMoving();
    Owner().SetLocalScale(0);
}

// Ends the task as well as the tweens and levels the angle, as a swing may be caught halfway. The
// scale is left to the callers.
void FreeSlotUnclaimedNotification::StopMoving() {
    StopAllTasks();
    Tween::CancelAll(Owner());
    Owner().SetLocalAngles(Vec3(0));
}

void GiftBannerController::Describe(Fields& fields) {
    fields.Required("freeSlotNotification", freeSlotNotification);
    fields.Required("mark", mark);
    fields.Method("OpenPanel", [this] { OpenPanel(); });
}

void GiftBannerController::OnStarted() {
    if (const PopupController* panel = PopupsManager::GetPopup(Popups::FreeGift))
        slot = panel->Owner().GetComponentInChildren<FreeGiftButton>(Search::All);
    // Without a panel or a slot in it, the whole button goes away.
    if (!slot) return Owner().SetActive(false);
    slot->Initialize();
}

// The countdown stands still while no gift waits and no banner shows. With a gift waiting from the
// start, the banner comes after 60 seconds, stays for 5 and returns 120 later, at about 185.
void GiftBannerController::Tick() {
    const bool waits = slot && slot->IsAvailable();
    if (waits != mark->IsShowing()) waits ? mark->Appear() : mark->Hide();

    if (!isShowing && !waits) return;
    if ((timeLeft -= Time::Delta()) > 0) return;
    if (isShowing) return HideFreeSlotNoti();
    isShowing = true;
    timeLeft = FREE_SLOT_SHOW_DURATION;
    freeSlotNotification->ShowNotification();
}

void GiftBannerController::HideFreeSlotNoti() {
    isShowing = false;
    timeLeft = FREE_SLOT_COOLDOWN;
    freeSlotNotification->HideNotification();
}

void GiftBannerController::OpenPanel() {
    // Restarts the long pause if the banner was out; otherwise the countdown is left as it is.
    if (isShowing) HideFreeSlotNoti();
    PopupsManager::ShowPopup(Popups::FreeGift);
}

}  // namespace game::inline economy
