/*
 * Serves pretend ads through the normal adapter flow. SetupTestAds rebuilds the inventory around
 * this service, LoadAd reports success after a delay, and ShowAd only raises a flag. Update later
 * puts up the placeholder, whose closing ends in AdCompleted.
 */
#include "sdk/ads/testads/TestAdsWrapper.h"

#include <set>

#include "sdk/ads/AdServices.h"
#include "sdk/ads/testads/TestAdsController.h"
#include "sdk/core/AppConfig.h"

namespace sdk::inline ads {

namespace {

constexpr float LOAD_TIME = 0.5f;

}  // namespace

void TestAdsWrapper::SetupTestAds() {
    AdInventory& inventory = AdServices::inventory();
    inventory.unique_ads.clear();
    AdServices::AddInitializedAdService(std::make_unique<TestAdsWrapper>());
    if (AppConfig::ads()) inventory.AddPlacements(*AppConfig::ads());
    std::set<std::string> types;
    // insert gives false for a type already seen, so units of types A, B, A are cut to the first A
    // and the B.
    std::erase_if(inventory.unique_ads, [&](const AdData* unit) { return !types.insert(unit->type).second; });
    // Each ends up with the last adapter, which is the test service.
    for (AdData* unit : inventory.unique_ads) {
        for (AdService* adapter : AdServices::ad_services()) unit->SetAdService(*adapter);
    }
}

AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
    return {SERVICE_TEST_ADS, "testads", "Test Ads", {.enabled = true, .allow_no_comp = true}};
}

TestAdsWrapper::TestAdsWrapper() : AdService(SERVICE_TEST_ADS) {
    title = "Test ads";
}

bool TestAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
    if (ad.state != AdData::STATE_EMPTY) return false;
    ad.SetStartedLoading();
    if (!AdData::IsFullScreen(ad.type) && ad.type != AdData::TYPE_PANEL) return false;
    // The coroutine keeps the bare pointer, so the unit has to outlive the delay.
    Tasks::Start(FinishLoading(&ad));
    return true;
}

bool TestAdsWrapper::ShowAd(AdData& ad) {
    AdService::ShowAd(ad);
    // Sets the flag and answers true in one step; a panel gets no placeholder.
    if (ad.type == AdData::TYPE_PANEL) return TestAdsController::instance()->showPanel = true;
    if (!AdData::IsFullScreen(ad.type)) return false;
    state = STATE_SHOWING_AD;
    try_show_ad = true;
    tries_counter = 0;
    // The ad counts as used from here, and LoadAd accepts only an empty unit.
    ad.SetEmpty();
    UpdateSessionAdStats(EVENT_SHOW, ad.type);
    return true;
}

void TestAdsWrapper::HidePanelAd(bool) {
    // Tested first because following an empty handle throws.
    if (const auto controller = TestAdsController::instance()) controller->showPanel = false;
}

void TestAdsWrapper::Update() {
    if (!try_show_ad) return;
    const bool placed = location_showing && ad_showing;
    // Counts only frames without a placement: with a limit of 5, five updates wait and the sixth
    // goes ahead with "undefined" for both names.
    if (!placed && ++tries_counter <= TRIES_LIMIT) return;
    try_show_ad = false;
    TestAdsController::instance()->ShowAd(placed ? std::string_view(ad_showing->type) : "undefined",
                                          placed ? std::string_view(location_showing->keyword) : "undefined",
                                          [this](bool completed) { AdCompleted(completed); });
}

Task TestAdsWrapper::FinishLoading(AdData* ad) {
    co_await RealSeconds(LOAD_TIME);
    // Marks by type under ALL_KEYS, not just the unit that asked.
    SetAdLoaded(ALL_KEYS, ad->type);
    TrackAdLoad(ad);
}

}  // namespace sdk::inline ads
