#pragma once

#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {
class ExclamationMark;
}

namespace game::inline economy {

class FreeGiftButton;

/// The banner that pops out beside the gift button, waves and goes again.
class FreeSlotUnclaimedNotification final : public Component {
public:
    void OnCreated() override { Owner().SetLocalScale(0); }
    void OnDeactivated() override;

    void ShowNotification();
    void HideNotification();

private:
    Task Wave();
    void StopMoving();
};

/// On the HUD's gift button: sets up the slot in the gift panel, opens that panel, and reminds the player now and then
/// while a gift waits.
class GiftBannerController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;

private:
    static constexpr float FIRST_COOLDOWN = 60;

    void OpenPanel();
    void HideFreeSlotNoti();

    Handle<FreeSlotUnclaimedNotification> freeSlotNotification;
    Handle<ExclamationMark> mark;

    Handle<FreeGiftButton> slot;
    bool isShowing = false;
    /// Until the banner next comes or goes.
    float timeLeft = FIRST_COOLDOWN;
};

}  // namespace game::inline economy
