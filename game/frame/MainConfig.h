#pragma once

#include "game/Game.h"

namespace game::inline frame {

BOOST_DEFINE_ENUM_CLASS(EventTheme, None, Christmas)
BOOST_DEFINE_ENUM_CLASS(TestingVersions, Version_A, Version_B)

/// Switches that are fixed for the whole run.
class MainConfig {
public:
    static constexpr bool TRACKING_ENABLED = true;
    static constexpr bool ANIMAL_SPAWN_CHEAT = false;
    static constexpr bool AD_CHEAT_ENABLED = false;

    static constexpr const char* AD_LOCATION_INTERSTITIAL = "between_scenes";
    static constexpr const char* AD_LOCATION_SPEEDUP = "purchase_time_limit";
    static constexpr const char* AD_LOCATION_GETCOINS = "reward_coins";
    static constexpr const char* AD_LOCATION_HAIRCOLOR = "decorate_item";

    /// From the setting `event_theme`.
    static EventTheme EVENT_THEME();
    static bool IsChristmas() { return EVENT_THEME() == EventTheme::Christmas; }

    /// The side of an A/B test that the player is on.
    static TestingVersions CurrentTestingVersion();
};

}  // namespace game::inline frame
