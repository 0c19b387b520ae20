/*
 * Turns the event setting and the A/B variant number into enums.
 */
#include "game/frame/MainConfig.h"

#include "engine/platform/Settings.h"
#include "sdk/core/ABTesting.h"

namespace game::inline frame {

EventTheme MainConfig::EVENT_THEME() {
    // A name that matches no theme gives None.
    return ParseEnum<EventTheme>(Settings::Get("event_theme")).value_or(EventTheme::None);
}

TestingVersions MainConfig::CurrentTestingVersion() {
    const int variant = ABTesting::variant_id();
    // Variants 0 and 1 both give Version_A; any other, such as 2, gives Version_B.
    return variant == 0 || variant == 1 ? TestingVersions::Version_A : TestingVersions::Version_B;
}

}  // namespace game::inline frame
