/*
 * Runs the ad layer against two scripted networks, from the configuration to the reward. The
 * fixture registers both while it is being constructed, so a test can change how they behave, or
 * answer the privacy questions, before Start writes the configuration and starts the driver.
 * ShowRewarded then asks the layer for an ad, the layer calls ShowAd on a network, and the outcome
 * comes back through a callback into results. Tests that add networks again after a Restart leave
 * first and second alone, since those refer to the earlier objects.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/core/AdsPerMinuteTracker.h"
#include "sdk/core/SavedData.h"
#include "tests/support/SdkTest.h"
#include "tools/services/LocalServices.h"

namespace tests {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::HasSubstr;

/// A network that does as the test says, and has no failsafe.
class Network final : public AdService {
public:
    using AdService::AdService;

    // The state is set last, so a network that throws never reaches STATE_ENABLED. The nested
    // throw carries two messages for the layer to report, "no SDK" outside and "no device" inside.
    void Init() override {
        if (!startsUp) {
            try {
                throw std::runtime_error("no device");
            } catch (const std::exception&) {
                std::throw_with_nested(std::runtime_error("no SDK"));
            }
        }
        state = STATE_ENABLED;
    }
    void Update() override {}

    // The load finishes within the call, and true is returned even without a fill: the failure
    // shows only in the state of the ad. The recorded times let a test check the gaps between
    // retries.
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>&) override {
        loadTimes.push_back(RoundToInt(Time::Real()));
        ad.SetStartedLoading();
        fills ? ad.SetLoaded() : ad.SetFailedToLoad();
        return true;
    }

    bool ShowAd(AdData& ad) override {
        AdService::ShowAd(ad);
        // Thrown before the event and the state change, so a refused ad sends no show event and
        // the network does not enter STATE_SHOWING_AD.
        if (refuses) throw std::runtime_error("no");
        const ImpressionData impression{.ad_source = "Ad Net/1"};
        TrackEvent(EVENT_SHOW, location_showing, ad.type, impression);
        state = STATE_SHOWING_AD;
        ad.SetEmpty();
        return true;
    }

    bool startsUp = true;
    bool fills = true;
    bool refuses = false;
    std::vector<int> loadTimes;
};

class AdLayerTest : public SdkTest {
protected:
    /// Two networks, each with a rewarded ad at "reward_coins"; the first also has an interstitial.
    void Start(const std::string& moreSettings = "") {
        // Doubled braces stand for literal ones, and the network number is used three times: ad(2,
        // "video") gives
        // {"enabled":true,"ad_network_id":2,"priority":2,"key":"k&2","type":"video"}.
        const auto ad = [](int network, const char* type) {
            return fmt::format(R"({{"enabled":true,"ad_network_id":{0},"priority":{0},"key":"k&{0}","type":"{1}"}})",
                               network, type);
        };
        // Network 2 is listed before 1 at reward_coins, so it is the priority and not the order in
        // the file that puts 1 first. More entries follow moreSettings, so it must be empty or end
        // with a comma.
        WriteContent("sdk/app_config.android", R"({"info":{},"ads":[{"keyword":"reward_coins","ad":[)" +
                                                   ad(2, "video") + "," + ad(1, "video") + "," + ad(99, "video") +
                                                   R"(]},{"keyword":"between_scenes","ad":[)" + ad(1, "interstitial") +
                                                   R"(]},{"keyword":"start_panel","ad":[)" + ad(1, "panel") + R"(]}],
            "ad_networks":[{"ad_network_id":1,"title":"One&x=1","settings":{"enabled":true,"allow_no_comp":true}},
                           {"ad_network_id":2,"title":"Two","settings":{"enabled":true,"max_rewarded_video_attempts":3}}],
            "settings":{)" + moreSettings + R"("ads_enabled":true,)" +
                                                   switches + "}}");
        StartDriver();
        RunSeconds(0.2);
    }

    static Network& Add(int id) {
        auto network = std::make_unique<Network>(id);
        // The reference is taken before the move, which empties the pointer but leaves the object
        // where it is.
        Network& added = *network;
        AdServices::RegisterAdService(std::move(network));
        return added;
    }

    // A return of true says only that an ad has started; whether it earned the reward arrives
    // later in results.
    bool ShowRewarded() {
        return AdServices::ShowAd("reward_coins", [this](bool earned) { results.push_back(earned); });
    }

    // These entries close the settings object, so unlike moreSettings they must not end with a
    // comma.
    std::string switches = R"("rewarded_ads_enabled":true,"interstitial_ads_enabled":true)";
    Network& first = Add(1);
    Network& second = Add(2);
    std::vector<bool> results;
};

TEST_F(AdLayerTest, AsShippedTheLayerEndsDisabled) {
    StartDriver();
    RunSeconds(0.2);
    EXPECT_TRUE(AdServices::ad_services_initialized());
    EXPECT_FALSE(AdServices::RewardedAdsEnabled() || ShowRewarded());
}

// Network 1 throws, the layer logs that and goes on to network 2. Both rounds end with
// AdCompleted(false), so only the time on the wall clock can make the difference: 8 seconds earn
// nothing, 12 earn the reward.
TEST_F(AdLayerTest, TheWaterfallPassesARefusalMutesAndReportsOnce) {
    WallClock::Set(DateTime(2026, 1, 1));
    Start();
    first.refuses = true;
    for (const int secondsWatched : {8, 12}) {
        ASSERT_TRUE(ShowRewarded());
        EXPECT_THAT(TakeErrors(), ElementsAre("Failed to show ad from ad service ID: One&x=1 with error: no"));
        EXPECT_EQ(AudioListener::Volume(), 0);
        // A call during a running ad is turned down and must not report a result, or results would
        // end up with more than two entries.
        EXPECT_FALSE(ShowRewarded());
        WallClock::Advance(secondsWatched);
        second.AdCompleted(false);
        RunFrames(3);
        EXPECT_EQ(AudioListener::Volume(), 1);
    }
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdLayerTest, NoNetworkStartsBeforeTheConsentFlowAndTheBlockersLetIt) {
    struct Blocker final : IAdServiceInitBlocker {
        explicit Blocker(int& asked) : asked(asked) {}
        // Blocks on the first three calls and lets the fourth through. The counter lives in the
        // test because the layer takes ownership of the blocker.
        bool ShouldBlock() override { return ++asked <= 3; }
        int& asked;
    };
    int asked = 0;
    AdServices::AddInitBlocker(std::make_unique<Blocker>(asked));
    AdServices::WaitForPrivacySettings(true);
    Start();
    AdServices::PrivacySettingsCollected();
    RunSeconds(1);
    // Collecting the answers is not enough: the blockers are first asked after UnlockPrivacyInit,
    // and then once a frame.
    EXPECT_EQ(asked, 0) << "the settings are locked";
    AdServices::UnlockPrivacyInit();
    RunFrames(3);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(AdServices::ad_services_initialized() || first.state || second.state);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    RunFrames(1);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    EXPECT_TRUE(first.state && second.state);
}

TEST_F(AdLayerTest, AnOlderUserGetsOnlyTheNetworksThatAllowIt) {
    // The answers are given before Start so that the layer has them when it picks its networks. Of
    // the two, only network 1 has allow_no_comp in the configuration.
    AdServices::WaitForPrivacySettings(false);
    AdServices::SetAgeOverKidsProtectionLimit(true);
    AdServices::PrivacySettingsCollected();
    Start();
    EXPECT_TRUE(AdServices::age_over_kids_protection_limit());
    EXPECT_THAT(AdServices::ad_services(), ElementsAre(&first, testing::_));
    EXPECT_TRUE(ShowRewarded());
}

TEST_F(AdLayerTest, ANetworkThatFailsToStartIsLeftOutAndSaysWhy) {
    first.startsUp = false;
    Start();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Failed to add ad service ID: One&x=1 with error: no SDK", "Inner Exception: no device"));
    EXPECT_THAT(AdServices::ad_services(), ElementsAre(&second, testing::_));
    // Only network 1 has an ad at between_scenes, so nothing is left there, whereas reward_coins
    // can still fall back on network 2.
    EXPECT_FALSE(AdServices::CanShowAd("between_scenes", true));
    EXPECT_TRUE(ShowRewarded());
}

TEST_F(AdLayerTest, TheWatchdogEndsAStuckAdInTheNormalWay) {
    Start();
    ASSERT_TRUE(ShowRewarded());
    // Nothing here calls AdCompleted, so the result and the restored volume must come from the
    // layer's own time limit.
    RunSeconds(61);
    EXPECT_EQ(results.size(), 1);
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_TRUE(ShowRewarded());
}

TEST_F(AdLayerTest, OnlyForcedAdsWaitForTheTimers) {
    Start(R"("first_ad_delay":3,"next_ad_delay":6,)");
    EXPECT_FALSE(AdServices::CanShowAd("between_scenes"));
    RunSeconds(3);
    EXPECT_TRUE(AdServices::CanShowAd("between_scenes"));
    ASSERT_TRUE(ShowRewarded());
    // Network 1 took the ad, so it must be the one to complete it. A rewarded ad also starts the
    // wait of 6 seconds for forced ads: after 5.5 seconds between_scenes is still held back, after
    // 6.5 it is free.
    first.AdCompleted(true);
    RunSeconds(5.5);
    EXPECT_TRUE(AdServices::CanShowAd("reward_coins", true) && !AdServices::CanShowAd("between_scenes"));
    RunSeconds(1);
    EXPECT_TRUE(AdServices::CanShowAd("between_scenes"));
}

TEST_F(AdLayerTest, TheSwitchesAndAFullVersionKeepToTheirKindsOfAd) {
    struct Case {
        bool rewarded;
        bool interstitial;
        const char* bundle;
        std::vector<std::string> allowed;
    };
    // The panel depends on neither switch, and a bundle ending in .full leaves only the panel even
    // with both switches on.
    const std::vector<Case> cases = {
        {false, true, "com.orvanta.app.vivlets", {"between_scenes", "start_panel"}},
        {true, false, "com.orvanta.app.vivlets", {"reward_coins", "start_panel"}},
        {true, true, "com.orvanta.app.vivlets.full", {"start_panel"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bundle);
        // The first case uses the networks that the fixture registered. Comparing addresses works
        // because test refers to the element in the vector.
        if (&test != &cases.front()) {
            Restart();
            Add(1);
            Add(2);
        }
        Settings::Set("bundle_id", test.bundle);
        switches =
            fmt::format(R"("rewarded_ads_enabled":{},"interstitial_ads_enabled":{})", test.rewarded, test.interstitial);
        Start();
        std::vector<std::string> allowed;
        for (const char* keyword : {"reward_coins", "between_scenes", "start_panel"}) {
            if (AdServices::CanShowAd(keyword, true)) allowed.emplace_back(keyword);
        }
        EXPECT_EQ(allowed, test.allowed);
    }
}

TEST_F(AdLayerTest, LoadsAreRetriedEverMoreSlowlyAndNoFillShowsNothing) {
    first.fills = second.fills = false;
    Start();
    RunSeconds(25);
    // The gaps are 3 and then 6 seconds. One more doubling would put a fourth load at 9 + 12 = 21,
    // within the 25 seconds run, so the list also shows the limit of 3 in
    // max_rewarded_video_attempts.
    EXPECT_THAT(second.loadTimes, ElementsAre(0, 3, 9));
    // With true as its second argument CanShowAd also wants an ad that is ready, which no network
    // has here.
    EXPECT_TRUE(AdServices::CanShowAd("reward_coins") && !AdServices::CanShowAd("reward_coins", true));
    EXPECT_FALSE(ShowRewarded());
    EXPECT_THAT(logged.back(), HasSubstr("No Fill for 'reward_coins'"));
}

TEST_F(AdLayerTest, APreferredNetworkComesFirstOnce) {
    Start(R"("ad_priorities":[{"type":"video","ad_networks":[7,2,28]}],)");
    // Selecting is not a pure query: the first call uses up the preference for network 2, and by
    // the third network 1 leads again.
    const auto order = [] {
        std::vector<int> networks;
        for (const AdLocation* placement : AdServices::inventory().SelectLocations("reward_coins")) {
            networks.push_back(placement->ad->ad_network_id);
        }
        return networks;
    };
    EXPECT_THAT(order(), ElementsAre(2, 1, 28));
    EXPECT_EQ(order().back(), 28);
    EXPECT_THAT(order(), ElementsAre(1, 2, 28));
}

TEST_F(AdLayerTest, TheTrackerGetsEscapedValues) {
    const tools::LocalServices services({.folder = temporaryFolder});
    Start(R"("ad_tracker_enabled":true,"ad_tracker_link":")" + services.Url() + R"(ad_tracker",)");
    ASSERT_TRUE(ShowRewarded());
    RunFrames(3);
    ASSERT_EQ(services.Requests().size(), 1);
    // Reserved characters inside a value must not split the query: the key "k&1" has to arrive as
    // k%261, and the title "One&x=1" as One%26x%3D1.
    EXPECT_THAT(services.Requests()[0].target,
                HasSubstr("?action=show&ad_network=One%26x%3D1&ad_network_id=1&ad_type=video&ad_count=1"
                          "&ad_source=Ad%20Net%2F1&ad_id=0&ad_key=k%261&ad_location=reward_coins&ad_campaign_id=0"
                          "&platform=android&bundle_id=com.orvanta.app.vivlets&app_version="));
}

TEST_F(AdLayerTest, AnUnusableTrackerAddressDisturbsNothing) {
    const std::array links = {"", "ad_tracker", "file:///ad_tracker"};
    for (const char* link : links) {
        SCOPED_TRACE(link);
        if (link != links.front()) {
            Restart();
            Add(1);
            Add(2);
        }
        Start(fmt::format(R"("ad_tracker_enabled":true,"ad_tracker_link":"{}",)", link));
        // The total is saved and carries over from one link to the next, so only the increase is
        // checked.
        const int counted = SavedData::GetInt("total_ads_finished");
        EXPECT_TRUE(ShowRewarded());
        RunFrames(3);
        EXPECT_EQ(SavedData::GetInt("total_ads_finished"), counted + 1);
    }
}

TEST_F(AdLayerTest, AdsWatchedAddUpAcrossRunsUnlessTheRecordIsDamaged) {
    Start();
    ASSERT_TRUE(ShowRewarded());
    Restart();
    Start();
    EXPECT_EQ(SavedData::GetJSON("AdsPerMinute"), "1|0|0|1|0");
    EXPECT_TRUE(AdsPerMinuteTracker::IsEnabled());

    Restart();
    // The store is opened by hand so that the damaged record is in place before Start lets the
    // layer read it.
    SavedData::Init();
    SavedData::SetJSON("AdsPerMinute", "1|x");
    Start();
    EXPECT_FALSE(AdsPerMinuteTracker::IsEnabled());
}

}  // namespace
}  // namespace tests
