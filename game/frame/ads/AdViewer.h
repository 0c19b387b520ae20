#pragma once

#include <functional>

#include "game/frame/Singleton.h"
#include "sdk/ads/core/AdLocation.h"

namespace game::inline frame {

/// The one place where the game asks for an ad.
class AdViewer final : public MonoSingleton<AdViewer> {
public:
    /// Told whether the reward was earned. If no ad can be shown, a message says so and this is told false at once.
    /// The asker may be gone by the time an ad ends, so capture it by `Handle`.
    using Result = std::function<void(bool success)>;

    /// `category` and `type` are for analytics.
    static void PlayAdRewarded(AdLocationKeyword location, Result callback, std::string_view category,
                               std::string_view type);
    static void PlayAdRewardedContinueToPlay(AdLocationKeyword location, Result callback, std::string_view category,
                                             bool trackAnalytics, int level);
    /// Calls `onComplete` after the ad, or at once if there is none. A newer request silences an older one.
    static void PlayAdInterstitial(std::function<void()> onComplete, std::string_view fromScene,
                                   std::string_view toScene);

    void OnCreated() override;

private:
    /// Whether an ad has started.
    static bool ShowRewarded(AdLocationKeyword location, Result callback, std::string_view category);
    static Task AwaitInterstitial(std::function<void()> onComplete);

    TaskHandle waiting;
};

}  // namespace game::inline frame
