#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/ui/popups/PopupButtonNotification.h"

namespace game::inline economy {

/// One page of the shop. It can be initialised and refreshed while the shop is closed.
class ShopTab : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("tabButton", tabButton);
        fields.Required("unpressed", unpressed);
        fields.Optional("buttonNotification", buttonNotification);
    }

    /// Makes its contents; a second call does nothing.
    virtual void Initialize() = 0;
    virtual void RefreshTab() = 0;

    Handle<Button> tabButton;
    /// The look of its button while another tab is shown.
    Picture unpressed;
    Handle<PopupButtonNotification> buttonNotification;
};

}  // namespace game::inline economy
