/*
 * Looks for the panel afresh on each call, so no reference outlives a scene.
 */
#include "game/frame/startup/CrossPromoLoader.h"

#include "engine/core/Component.h"
#include "sdk/ads/surfaces/PanelAdController.h"

namespace game::inline frame {

void CrossPromoLoader::ShowPromoPanel(bool autoShow) {
    auto* const panel = Object::FindComponent<PanelAdController>();
    if (!panel) return;
    panel->Show();
    panel->autoShow = autoShow;
    // HidePromoPanel leaves this set, and changes only autoShow.
    panel->autoClose = true;
}

void CrossPromoLoader::HidePromoPanel(bool autoShow) {
    auto* const panel = Object::FindComponent<PanelAdController>();
    if (!panel) return;
    panel->Hide();
    panel->autoShow = autoShow;
}

}  // namespace game::inline frame
