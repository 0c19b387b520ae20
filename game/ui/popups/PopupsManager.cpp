/*
 * Presents one popup at a time out of those collected from below the manager's object when it is
 * created. Both ways of showing end in Present, once the other popups have been closed or switched
 * off. A popup that closes reports through OnPopupClose to the listener made in OnActivated, which
 * forgets the active popup and passes the news on through a global event.
 */
#include "game/ui/popups/PopupsManager.h"

#include <set>

#include "engine/core/Tween.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/ui/games/GamesPopup.h"

namespace game::inline ui {

namespace {

struct PopupEvents {
    Event<Popups> shown;
    Event<> hidden;
};

}  // namespace

PopupController* PopupsManager::ShowPopup(Popups kind) {
    const Handle<PopupsManager> manager = Instance();
    if (!manager) return nullptr;

    PopupController* wanted = GetPopup(kind);
    // The others close before Present runs, because the listener on OnPopupClose empties
    // activePopup and would otherwise wipe out the new one.
    for (PopupController* popup : manager->popups) {
        if (popup && popup != wanted) popup->ForceClose();
    }
    manager->Present(wanted);
    return wanted;
}

void PopupsManager::SwitchTo(PopupController* wanted) {
    const Handle<PopupsManager> manager = Instance();
    if (!manager) return;

    for (const PopupController* popup : manager->popups) {
        if (popup && popup != wanted) popup->Owner().SetActive(false);
    }
    manager->Present(wanted);
}

void PopupsManager::Present(PopupController* popup) {
    activePopup = popup;
    // A dim with no popup on it would swallow every touch for good.
    if (!popup) return FadeOut();

    popup->Owner().SetActive(true);
    OnPopupShow().Raise(popup->PopupType());
}

PopupController* PopupsManager::GetPopup(Popups kind) {
    if (!Instance()) return nullptr;
    for (PopupController* popup : Instance()->popups) {
        if (popup && popup->PopupType() == kind) return popup;
    }
    return nullptr;
}

GamesPopup* PopupsManager::Games() {
    return TryGetPopupOfType<GamesPopup>(Popups::Games);
}

ShopPopup* PopupsManager::Shop() {
    return TryGetPopupOfType<ShopPopup>(Popups::Shop);
}

void PopupsManager::CloseActivePopup() {
    if (!HasActivePopup()) return;

    if (const auto camera = CameraMovement::Instance()) camera->EnableDragging();
    const Handle<PopupsManager> manager = Instance();
    PopupController* closing = manager->activePopup;
    closing->Close();
    // Close may have emptied activePopup through the listener already, or a handler may have shown
    // another popup, which must stay recorded.
    if (manager->activePopup == closing) manager->activePopup = nullptr;
}

bool PopupsManager::HasActivePopup() {
    return Instance() && Instance()->activePopup;
}

Event<Popups>& PopupsManager::OnPopupShow() {
    return Global<PopupEvents>().shown;
}

Event<>& PopupsManager::OnPopupHide() {
    return Global<PopupEvents>().hidden;
}

void PopupsManager::Describe(Fields& fields) {
    fields.Required("background", background);
    fields.MethodWith<Popups>("ShowPopup", [](Popups kind) { ShowPopup(kind); });
}

void PopupsManager::Validate() {
    std::set<Popups> kinds;
    for (const PopupController* popup : Owner().GetComponentsInChildren<PopupController>(Search::All)) {
        // GetPopup returns the first match, so a second popup of the same kind could never be
        // found.
        if (!kinds.insert(popup->PopupType()).second)
            throw ContentError(fmt::format("there are two popups of kind {}", EnumName(popup->PopupType())));
    }
}

void PopupsManager::OnCreated() {
    Singleton::OnCreated();
    // Read before any fade, since FadeIn sets the alpha to 0 and needs this value to climb back
    // to.
    initAlpha = background->color.a;
    for (PopupController* popup : Owner().GetComponentsInChildren<PopupController>(Search::All)) {
        popups.emplace_back(popup);
        popup->ForceClose();
    }
    FadeOut();
}

void PopupsManager::OnActivated() {
    for (PopupController* popup : popups) {
        if (!popup) continue;
        ListenWhileActive(popup->OnPopupClose, [this] {
            // Emptied before the event goes out, so that a handler sees no active popup and may
            // show another that stays recorded.
            activePopup = nullptr;
            OnPopupHide().Raise();
        });
    }
}

void PopupsManager::FadeIn(float time) {
    Object& dim = background->Owner();
    Tween::CancelAll(dim);
    dim.SetActive(true);
    // With shares of 0.1, 0.2 and 0.3 in turn, 0.9, 0.72 and about 0.5 of the gap remain; a share
    // of 1 lands on initAlpha.
    background->SetAlpha(0);
    // Each frame closes a growing share of the gap, so most of the dim is there within a few frames.
    Tween::Progress(dim, time,
                    [this](float share) { background->SetAlpha(Lerp(background->color.a, initAlpha, share)); });
}

void PopupsManager::FadeOut() {
    background->Owner().SetActive(false);
}

}  // namespace game::inline ui
