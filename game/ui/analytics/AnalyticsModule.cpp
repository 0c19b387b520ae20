/*
 * Hands both trackers to ContentTypes in one call; the one tracker header declares the two.
 */
#include "game/ui/analytics/AnalyticsModule.h"

#include "engine/content/ContentTypes.h"
#include "game/ui/analytics/GameplayTimeTracker.h"

namespace game::inline ui {

void StartAnalyticsModule() {
    ContentTypes::AddComponents<GameplayTimeTracker, SceneTimeTracker>();
}

}  // namespace game::inline ui
