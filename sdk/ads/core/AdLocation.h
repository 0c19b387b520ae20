#pragma once

#include <string>
#include <string_view>

#include "sdk/Sdk.h"

namespace sdk::inline ads {

struct AdData;

/// Names a place in the game where an ad may appear. Networks and the ad tracker know it by the same text.
using AdLocationKeyword = std::string_view;

/// A placement: one ad unit on offer at one keyword.
struct AdLocation {
    static constexpr AdLocationKeyword KEYWORD_START = "start";
    static constexpr AdLocationKeyword KEYWORD_BETWEEN_SCENES = "between_scenes";
    static constexpr AdLocationKeyword KEYWORD_MOVIE_THEATER = "movie_theater";
    static constexpr AdLocationKeyword KEYWORD_SCENE_BANNER = "scene_banner";
    static constexpr AdLocationKeyword KEYWORD_BRANCH_END = "forced";
    static constexpr AdLocationKeyword KEYWORD_PURCHASE_BRANCH = "purchase_branch";
    static constexpr AdLocationKeyword KEYWORD_PURCHASE_UNLOCK_ALL = "purchase_unlock_all";
    static constexpr AdLocationKeyword KEYWORD_PURCHASE_TIME_LIMIT = "purchase_time_limit";
    static constexpr AdLocationKeyword KEYWORD_DRESS_UP_ITEM = "dressup_item";
    static constexpr AdLocationKeyword KEYWORD_DECORATE_ITEM = "decorate_item";
    static constexpr AdLocationKeyword KEYWORD_DRAWING_COLOR = "drawing_color";
    static constexpr AdLocationKeyword KEYWORD_DRAWING_ITEM = "drawing_item";
    static constexpr AdLocationKeyword KEYWORD_MAIN_MAP_PANEL = "main_map_panel";
    static constexpr AdLocationKeyword KEYWORD_MAP_PANEL = "map_panel";
    static constexpr AdLocationKeyword KEYWORD_START_PANEL = "start_panel";
    static constexpr AdLocationKeyword KEYWORD_PURCHASE_LIVE = "purchase_live";
    static constexpr AdLocationKeyword KEYWORD_INCREASE_STATUS = "increase_status";
    static constexpr AdLocationKeyword KEYWORD_DRAG_ITEM = "drag_and_drop_item";
    static constexpr AdLocationKeyword KEYWORD_REWARD_COINS = "reward_coins";
    static constexpr AdLocationKeyword KEYWORD_DOUBLE_COINS = "double_coins";
    static constexpr AdLocationKeyword KEYWORD_TOOL_UNLOCK = "tool_unlock";
    static constexpr AdLocationKeyword KEYWORD_NOT_ENOUGH_COINS = "not_enough_coins";
    static constexpr AdLocationKeyword KEYWORD_TIMED_GIFT = "timed_gift";
    static constexpr AdLocationKeyword KEYWORD_CUSTOM_MORE_APPS = "custom_more_apps";
    static constexpr AdLocationKeyword KEYWORD_WATCH_AD_BUTTON = "watch_ad_button";
    static constexpr AdLocationKeyword KEYWORD_BRANCH_START_END = "branch_start_end";
    static constexpr AdLocationKeyword KEYWORD_IN_GAME = "in_game";
    static constexpr AdLocationKeyword KEYWORD_DEBUG_CONSOLE = "debug_console";

    /// Ads that the player did not ask for, which the layer's timers pace.
    static constexpr bool IsLocationForced(AdLocationKeyword keyword) {
        return keyword == KEYWORD_START || keyword == KEYWORD_BETWEEN_SCENES || keyword == KEYWORD_BRANCH_END ||
               keyword == KEYWORD_BRANCH_START_END;
    }

    /// The only ones that a full version of the app shows.
    static constexpr bool IsLocationSoft(AdLocationKeyword keyword) {
        return keyword == KEYWORD_START_PANEL || keyword == KEYWORD_MAIN_MAP_PANEL || keyword == KEYWORD_MAP_PANEL ||
               keyword == KEYWORD_MOVIE_THEATER;
    }

    std::string keyword;
    int location_id = 0;
    int campaign_id = 0;
    int ad_id = 0;
    /// Its weight in the draw for first place.
    double fill_rate = 0;
    /// Lower is tried first.
    int priority = 0;
    AdData* ad = nullptr;
};

}  // namespace sdk::inline ads
