#pragma once

#include <deque>
#include <map>
#include <vector>

#include "sdk/ads/core/AdService.h"

namespace sdk::inline ads {

/// The layer's placements and units: how they are built from the configuration, kept loaded and put in order.
class AdInventory {
public:
    /// Adds a placement for each enabled ad, and a unit for each network, key and type that has none yet.
    void AddPlacements(const std::vector<AppConfigLocation>& locations);
    /// Gives each unit to the adapter of its network, and drops the units and placements that have none.
    void BindTo(const std::vector<AdService*>& adapters);
    /// Gives each location whose first ad is full-screen a last placement, always loaded, at this adapter.
    void AddNoFillAds(const std::vector<AppConfigLocation>& locations, AdService& noFill);

    /// One frame of keeping every unit loaded.
    void Preload(float delta);

    /// The available placements of a keyword, in the order to try them. Uses up an entry of `ad_priorities`.
    std::vector<AdLocation*> SelectLocations(AdLocationKeyword keyword);

    /// For the developer console: a line of rich text for each placement.
    std::string GetAdsLogForLocation(AdLocationKeyword keyword) const;

    /// A placement's unit may have no adapter.
    std::vector<AdLocation*> ad_locations;
    std::vector<AdData*> unique_ads;
    /// For each type of ad, the networks that are to come first, once each.
    std::map<std::string, std::vector<int>> ad_priorities;
    std::optional<AdPreferences> ad_load_preferences;

private:
    AdLocation& AddPlacement(const AppConfigLocation& location, const AppConfigAd& ad);
    AdData& AddUnit(AdData unit);
    void PreferNetwork(std::vector<AdLocation*>& order);

    /// Whatever the lists above have ever held, since adapters may still point at it.
    std::deque<AdLocation> placements;
    std::deque<AdData> units;
};

}  // namespace sdk::inline ads
