#include "game/frame/startup/CrossPromoLoader.h"

#include "engine/core/Component.h"
#include "sdk/ads/IPromoPanel.h"

namespace game::inline frame {

void CrossPromoLoader::ShowPromoPanel(bool autoShow) {
    IPromoPanel* const panel = Object::FindComponent<IPromoPanel>();
    if (!panel) return;
    panel->Show();
    panel->autoShow = autoShow;
    panel->autoClose = true;
}

void CrossPromoLoader::HidePromoPanel(bool autoShow) {
    IPromoPanel* const panel = Object::FindComponent<IPromoPanel>();
    if (!panel) return;
    panel->Hide();
    panel->autoShow = autoShow;
}

}  // namespace game::inline frame
