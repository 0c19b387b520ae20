#pragma once

#include <string>
#include "engine/core/Component.h"
#include "engine/platform/Device.h"
#include "game/Game.h"

namespace game::inline frame {

/// Answers the button for the certified children's privacy policy.
class HandlePrivacyPolicy final : public Component {
public:
    static constexpr const char* OFFLINE_POPUP = "Templates/PrivacyPolicyPopup";

    void Describe(Fields& fields) override;

    /// Opens the policy's page, or the store's when it has none. Offline, a popup says why it cannot.
    void ShowPrivoPrivacyPolicy() const { Show(Device::HasNetwork()); }
    void Show(bool online) const;

private:
    std::string privo_privacy_policy_link;
};

}  // namespace game::inline frame
