/*
 * Turns the configured locations into placements and shared ad units, keeps the units loaded, and
 * orders the placements of a keyword for showing. AddPlacements builds the lists and BindTo then
 * attaches adapters and drops what has none; Preload relies on that, as it calls a unit's adapter
 * unchecked. SelectLocations combines priority, a weighted draw and a one-time network preference.
 * The lists hold plain pointers into two deques that only grow, so the pointers stay valid when a
 * list entry is erased.
 */
#include "sdk/ads/core/AdInventory.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace sdk::inline ads {

namespace {

int NetworkOf(const AdLocation* placement) {
    return placement->ad->ad_network_id;
}

/// Swaps one placement to the front, each with a chance in proportion to its fill rate.
void DrawFirst(std::vector<AdLocation*>& order) {
    // With rates 30 and 70 and a draw of 32768 the threshold is 50: the running total is 30, then
    // 100, so the second placement wins. If all rates are zero the threshold is 0 and the first
    // stays in front. The old front takes the winner's place.
    double sum = 0;
    for (const AdLocation* placement : order) sum += placement->fill_rate;
    const double threshold = sum * Random::Range(0, 65535) / 65536;
    double total = 0;
    for (AdLocation*& placement : order) {
        total += placement->fill_rate;
        if (total >= threshold) return std::swap(placement, order.front());
    }
}

}  // namespace

void AdInventory::AddPlacements(const std::vector<AppConfigLocation>& locations) {
    for (const AppConfigLocation& location : locations) {
        for (const AppConfigAd& ad : location.ad) {
            if (!ad.enabled) continue;
            // `key_no_comp` is not compared, so a shared unit keeps the one it was first made
            // with.
            const auto shared = std::ranges::find_if(unique_ads, [&](const AdData* unit) {
                return unit->ad_network_id == ad.ad_network_id && unit->key == ad.key && unit->type == ad.type;
            });
            AdLocation& placement = AddPlacement(location, ad);
            placement.ad =
                shared != unique_ads.end() ? *shared : &AddUnit({ad.ad_network_id, ad.key, ad.key_no_comp, ad.type});
            // With a shared unit the last placement added wins.
            placement.ad->ad_location = &placement;
        }
    }
}

void AdInventory::BindTo(const std::vector<AdService*>& adapters) {
    for (AdData* unit : unique_ads) {
        const auto adapter = std::ranges::find(adapters, unit->ad_network_id, &AdService::service_id);
        if (adapter != adapters.end()) unit->SetAdService(**adapter);
    }
    std::erase_if(unique_ads, [](const AdData* unit) { return !unit->ad_service; });
    // Units erased from the list above still live in the deque, so reading them through their
    // placements is valid here.
    std::erase_if(ad_locations, [](const AdLocation* placement) { return !placement->ad->ad_service; });
}

void AdInventory::AddNoFillAds(const std::vector<AppConfigLocation>& locations, AdService& noFill) {
    for (const AppConfigLocation& location : locations) {
        if (location.ad.empty() || !AdData::IsFullScreen(location.ad.front().type)) continue;
        AdLocation& placement = AddPlacement(location, location.ad.front());
        placement.priority = std::numeric_limits<int>::max();
        // Each location gets a unit of its own here, without a search for a shared one. Being
        // loaded, it is passed over by Preload.
        placement.ad =
            &AddUnit({.ad_network_id = noFill.service_id, .type = location.ad.front().type, .ad_location = &placement});
        placement.ad->SetAdService(noFill);
        placement.ad->SetLoaded();
    }
}

void AdInventory::Preload(float delta) {
    for (AdData* unit : unique_ads) {
        if (unit->state == AdData::STATE_LOADED) continue;
        unit->preload_timeout -= delta;
        if (unit->preload_timeout > 0) continue;
        // The timer ran out during a load, so the load is given up as a failed attempt and
        // SetEmpty sets the wait before the next one.
        if (unit->state == AdData::STATE_LOADING) {
            unit->SetEmpty();
        } else if (unit->CanLoadAd()) {
            // An adapter that throws must not keep the units after it from loading.
            try {
                unit->ad_service->LoadAd(*unit, ad_load_preferences);
            } catch (const std::exception& error) {
                Log::Error("Failed to load ad from ad service ID: {} with error: {}", unit->ad_service->title,
                           error.what());
            }
        }
    }
}

std::vector<AdLocation*> AdInventory::SelectLocations(AdLocationKeyword keyword) {
    std::vector<AdLocation*> order = ad_locations;
    std::erase_if(order, [&](const AdLocation* placement) {
        return placement->keyword != keyword || !placement->ad->IsAvailable();
    });
    // There is nothing to order, and the steps below read the front, which an empty list lacks. A
    // lone candidate uses up no network preference.
    if (order.size() < 2) return order;
    std::ranges::stable_sort(order, {}, &AdLocation::priority);
    DrawFirst(order);
    PreferNetwork(order);
    // A no-fill placement takes part in the draw with the rate of its location's first ad and may
    // land in front. This moves it behind the real ads, whose order is kept.
    std::ranges::stable_partition(order, [](int network) { return network != AdService::SERVICE_NO_FILL; }, NetworkOf);
    return order;
}

std::string AdInventory::GetAdsLogForLocation(AdLocationKeyword keyword) const {
    // Indexed by the unit's state: empty, loading, loaded. A new state needs a mark here, or `at`
    // throws.
    static constexpr std::array MARKS = {"<color=red>-</color>", "?", "<color=green>+</color>"};
    std::string text;
    for (const AdLocation* placement : ad_locations) {
        const AdData& unit = *placement->ad;
        if (placement->keyword != keyword || !unit.ad_service) continue;
        text +=
            fmt::format("{}: {} {} (<b>{}</b>)\n", keyword, unit.ad_service->title, unit.type, MARKS.at(unit.state));
    }
    return text;
}

AdLocation& AdInventory::AddPlacement(const AppConfigLocation& location, const AppConfigAd& ad) {
    // The fields are filled by position, so their order in AdLocation matters. `ad` stays null
    // until the caller sets it.
    placements.push_back({location.keyword, location.location_id, ad.campaign_id, ad.ad_id,
                          static_cast<double>(ad.fill_rate), ad.priority});
    return *ad_locations.emplace_back(&placements.back());
}

AdData& AdInventory::AddUnit(AdData unit) {
    return *unique_ads.emplace_back(&units.emplace_back(std::move(unit)));
}

void AdInventory::PreferNetwork(std::vector<AdLocation*>& order) {
    // The drawn front decides whose type's list applies. With the list 5, 7 and candidates from
    // networks 7 and 3, network 5 is passed over and kept, 7 moves to the front, and the list
    // becomes 5.
    std::vector<int>& networks = ad_priorities[order.front()->ad->type];
    for (auto network = networks.begin(); network != networks.end(); ++network) {
        const auto placement = std::ranges::find(order, *network, NetworkOf);
        if (placement == order.end()) continue;
        std::swap(*placement, order.front());
        // Erasing invalidates the loop's iterator, so the function has to return at once.
        networks.erase(network);
        return;
    }
}

}  // namespace sdk::inline ads
