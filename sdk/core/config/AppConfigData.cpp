/*
 * Binds the top level of the configuration's JSON to members; parsing starts at AppConfigData and
 * reaches the other structs through its four keys.
 */
#include "sdk/core/config/AppConfigData.h"

#include "engine/content/Fields.h"

namespace sdk::inline core {

void AppConfigInfo::Describe(Fields& fields) {
    fields.Optional("bundle_id", bundle_id);
    fields.Optional("title", title);
    fields.Optional("updated", updated);
    fields.Optional("updated_readable", updated_readable);
    fields.Optional("production_app_id", production_app_id);
    fields.Optional("app_id", app_id);
    fields.Optional("app_version", app_version);
    fields.Optional("platform", platform);
    fields.Optional("country", country);
}

// Since no section is required, the text `{}` parses to a configuration made of defaults.
void AppConfigData::Describe(Fields& fields) {
    fields.Optional("info", info);
    fields.Optional("ads", ads);
    fields.Optional("settings", settings);
    fields.Optional("ad_networks", ad_networks);
}

}  // namespace sdk::inline core
