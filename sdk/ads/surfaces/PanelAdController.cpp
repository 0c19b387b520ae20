/*
 * Shows the start panel as soon as it is both wanted and available. The state goes from disabled
 * to waiting to showing; Tick calls Show again while it waits, and Hide returns it to disabled,
 * also on destruction if autoClose is set.
 */
#include "sdk/ads/surfaces/PanelAdController.h"

#include "engine/content/Fields.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/debug/SDKDebug.h"

namespace sdk::inline ads {

namespace {

struct State {
    std::function<bool()> isPanelWanted;
};

}  // namespace

std::function<bool()>& PanelAdController::IsPanelWanted() {
    return Global<State>().isPanelWanted;
}

void PanelAdController::Describe(Fields& fields) {
    fields.Optional("autoShow", autoShow);
    fields.Optional("autoClose", autoClose);
    fields.Optional("animationOnClose", animationOnClose);
}

void PanelAdController::OnStarted() {
    if (autoShow && state == STATE_DISABLED) {
        // Set before Show, which returns without touching the state while the panel is not wanted;
        // Tick then keeps trying.
        state = STATE_WAITING;
        Show();
    }
    printLogs = SDKDebug::IsServiceInTestMode(ServiceName::OrvaAds);
}

void PanelAdController::Tick() {
    if (state == STATE_WAITING) Show();
}

void PanelAdController::OnDestroyed() {
    if (autoClose) Hide();
}

void PanelAdController::Show() {
    // The first test is for an unset function, since calling an empty std::function throws; the
    // second asks it.
    if (!IsPanelWanted() || !IsPanelWanted()()) return;
    if (printLogs) Log::Info("PanelAdController.Show");
    if (state == STATE_SHOWING) return;
    state = AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL, true) ? STATE_SHOWING : STATE_WAITING;
    if (state == STATE_SHOWING) AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL);
}

void PanelAdController::Hide() {
    if (printLogs) Log::Info("PanelAdController.Hide");
    AdServices::HidePanelAd(animationOnClose);
    state = STATE_DISABLED;
}

}  // namespace sdk::inline ads
