#pragma once

namespace game::inline ui {

/// Registers the components that track play time.
void StartAnalyticsModule();

}  // namespace game::inline ui
