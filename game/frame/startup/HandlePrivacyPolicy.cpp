/*
 * Leads the user to the policy page or, without a network, to a popup made from a template.
 */
#include "game/frame/startup/HandlePrivacyPolicy.h"

#include "engine/content/Template.h"
#include "engine/platform/Settings.h"

namespace game::inline frame {

void HandlePrivacyPolicy::Describe(Fields& fields) {
    fields.Optional("privo_privacy_policy_link", privo_privacy_policy_link);
    fields.Method("ShowPrivoPrivacyPolicy", [this] { ShowPrivoPrivacyPolicy(); });
}

void HandlePrivacyPolicy::Show(bool online) const {
    if (online) {
        // An empty link falls back to the store page from the settings.
        Device::OpenUrl(privo_privacy_policy_link.empty() ? Settings::Get("store_page_url")
                                                          : privo_privacy_policy_link);
    } else {
        const Object* const driver = Object::Find("Orvanta");
        // The popup becomes a sibling of the object found by name, or gets no parent when there is
        // none.
        Instantiate(Template::Load(OFFLINE_POPUP), driver ? driver->Parent() : nullptr);
    }
}

}  // namespace game::inline frame
