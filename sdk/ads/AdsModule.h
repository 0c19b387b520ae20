#pragma once

namespace sdk::inline ads {

/// Plugs the ad layer into the SDK's core. Runs once, before the first scene.
void StartAdsModule();

}  // namespace sdk::inline ads
