#include "game/frame/MainConfig.h"

#include "engine/platform/Settings.h"

namespace game::inline frame {

EventTheme MainConfig::EVENT_THEME() {
    return ParseEnum<EventTheme>(Settings::Get("event_theme")).value_or(EventTheme::None);
}

}  // namespace game::inline frame
