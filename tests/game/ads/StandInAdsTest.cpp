#include "engine/audio/AudioListener.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/ui/controls/Button.h"
#include "game/frame/ads/AdViewer.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/orvaads/OrvaAds.h"
#include "sdk/ads/surfaces/InGameAdUnit.h"
#include "sdk/ads/surfaces/PanelAdController.h"
#include "sdk/ads/testads/TestAdsWrapper.h"
#include "sdk/analytics/AnalyticsGate.h"
#include "tests/support/GameTest.h"
#include "tests/support/SourceTree.h"
#include "tools/services/LocalServices.h"

namespace tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Each name, after "standin_", is the settings key that holds the network's script.
constexpr std::array NETWORKS = {"mediation", "kid_safe", "kids", "own_ads"};

/// The real adapters on the stand-in networks, with the example configuration.
class StandInAdsTest : public GameTest {
protected:
    void Start(std::map<std::string, std::string> settings) {
        // insert leaves keys that are already there, so a test can pass its own "outside_sdks" and
        // keep it.
        settings.insert({{"outside_sdks", "standin"}, {"config_url_1", services.Url()}});
        Restart(0, settings);
        Enter(Scenes::Intro);
        RunSeconds(0.5);
        // Leaves just the outcomes of what the test asks for after the start.
        results.clear();
    }

    /// One network follows the script, and the others have nothing.
    void StartWithOnly(const std::string& network, const std::string& script) {
        std::map<std::string, std::string> settings;
        // A name that matches no network, such as the empty one, leaves all four without an ad.
        for (const std::string name : NETWORKS) settings["standin_" + name] = name == network ? script : "nofill";
        Start(settings);
    }

    void AskForReward() {
        // The callback adds one entry per outcome, so the length of results also shows whether a
        // show reported twice or not at all.
        AdViewer::PlayAdRewarded("reward_coins", [this](bool earned) { results.push_back(earned); }, "Test", "Coins");
        RunFrames(8);
    }

    static void Press(const char* button) {
        Handle(Object::Find(button))->RequireComponent<Button>().Click();
        RunSeconds(0.3);
    }

    std::vector<std::string> Requests() const {
        std::vector<std::string> targets;
        for (const auto& request : services.Requests()) targets.push_back(request.target);
        return targets;
    }

    // Its address goes into the settings in Start, and it keeps the requests that Requests lists.
    tools::LocalServices services{{.folder = SourceDir() / "tools/services/ads-on"}};
    std::vector<bool> results;
};

TEST_F(StandInAdsTest, EveryNetworkPausesMutesReportsOnceAndReloads) {
    for (const char* network : NETWORKS) {
        SCOPED_TRACE(network);
        StartWithOnly(network, "show");
        // Closing early earns nothing and completing earns the reward, hence false, then true. The
        // second round also needs the network to have loaded a new ad after the first.
        for (const char* button : {"AdCloseButton", "AdCompleteButton"}) {
            AskForReward();
            RunSeconds(6);  // Longer than the failsafe, which must not run under a paused app.
            EXPECT_TRUE(App::IsPaused() && AudioListener::Volume() == 0);
            Press(button);
            EXPECT_TRUE(!App::IsPaused() && AudioListener::Volume() == 1);
        }
        EXPECT_THAT(results, ElementsAre(false, true));
        // Both shows count, the one closed early too. The number is 2 for each network, so it
        // starts again with each restart.
        EXPECT_EQ(AdServices::shown().rewarded_videos_shown, 2);
    }
}

TEST_F(StandInAdsTest, ANetworkThatRefusesOrFailsEarnsNothingAndHoldsNothingUp) {
    for (const char* network : NETWORKS) {
        for (const char* script : {"refuse", "fail"}) {
            StartWithOnly(network, script);
            AskForReward();
            // Exactly one false: the caller is told once, and the state is back to enabled, so the
            // next ad is not held up.
            EXPECT_THAT(results, ElementsAre(false)) << network << ' ' << script;
            EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
        }
    }
}

TEST_F(StandInAdsTest, OwnAdsErrorsEndOnlyAShowAndATimeOutNotEvenThat) {
    StartWithOnly("own_ads", "show");
    int ended = 0;
    const Subscription console = AdServices::OnAdEnded().Subscribe([&](auto&, auto&) { ++ended; });
    // Sends an error the way the network's SDK would, and runs frames so that it is delivered
    // before the next check.
    const auto report = [](const char* error) {
        OrvaAds::SendMessage("Orvanta", "OnInterstitialErrorCallback", error);
        RunFrames(2);
    };
    report("before any show");
    EXPECT_EQ(ended, 0);

    AskForReward();
    App::SetPaused(false, PauseReason::Overlay);  // Messages wait while the app is paused.
    // The text only has to contain TIMEOUT_ERROR. It leaves the show running, while any other
    // error, as below, ends it.
    report("a TIMEOUT_ERROR");
    EXPECT_EQ(ended, 0);
    report("another");
    EXPECT_EQ(ended, 1);
    Press("AdCloseButton");
    // The error and the button both end the same show, yet there is one result.
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(StandInAdsTest, OnlyTheFirstRewardedAdOnThisDeviceIsMarkedAsFirst) {
    StartWithOnly("mediation", "show");
    std::vector<std::string> events;
    const Subscription watch = AnalyticsGate::OnEvent().Subscribe([&](const AnalyticsEvent& event) {
        // Keeps the two categories of interest, "First Rewarded Ad" and "Rewarded Ads", and drops
        // unrelated events.
        if (event.category.find("Rewarded") != std::string::npos) events.push_back(event.category + "/" + event.action);
    });
    const auto record = [this](bool earned) { results.push_back(earned); };

    AdViewer::PlayAdRewardedContinueToPlay("purchase_live", record, "Jumper", false, 3);
    RunFrames(8);
    Press("AdCompleteButton");
    // The mark is kept in the preferences, so the second ad, though asked for from another place,
    // is reported as an ordinary one.
    EXPECT_EQ(Preferences::GetInt("FirstRewardedAd"), 1);
    AskForReward();
    Press("AdCompleteButton");
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_THAT(events, ElementsAre("First Rewarded Ad/Jumper", "Rewarded Ads/Test"));
}

TEST_F(StandInAdsTest, AnInterstitialHoldsTheSceneChangeUntilItCloses) {
    // Mediation turns the show down, so another network has to step in. The request checked at the
    // end names Kid Safe as the one that did.
    Start({{"standin_mediation", "refuse"}});
    int continued = 0;
    // The callback stands for the scene change: it must run exactly once per call, at once if no
    // ad shows and otherwise after the ad has closed.
    const auto change = [&] { AdViewer::PlayAdInterstitial([&] { ++continued; }, "Room", "ArcadeRoom"); };
    change();
    EXPECT_EQ(continued, 1) << "too early for an ad";
    RunSeconds(30);
    change();
    RunSeconds(1);
    // Still 1: the ad is open and the second change is waiting.
    EXPECT_EQ(continued, 1);
    Press("AdCloseButton");
    EXPECT_EQ(continued, 2);
    EXPECT_THAT(Requests(),
                Contains(HasSubstr("action=finished&ad_network=Kid%20Safe&ad_network_id=3&ad_type=interstitial")));
}

TEST_F(StandInAdsTest, WithoutSdksEachSaysSoAndNothingShows) {
    Start({{"outside_sdks", "none"}});
    // Four messages, as many as there are entries in NETWORKS.
    EXPECT_THAT(logged, Contains(HasSubstr("is not present")).Times(4));
    AskForReward();
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(StandInAdsTest, ThePanelWaitsForTheClubAndIsNoFullScreenAd) {
    Start({});
    EXPECT_EQ(The<PanelAdController>().state, PanelAdController::STATE_WAITING);
    // The function returns a reference to the condition, so assigning to it replaces the
    // condition.
    PanelAdController::IsPanelWanted() = [] { return true; };
    RunFrames(4);
    // A full-screen ad would have changed this state; the panel shows and leaves it enabled.
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    EXPECT_THAT(Requests(),
                Contains(HasSubstr("action=show&ad_network=OrvaAds&ad_network_id=17&ad_type=panel&ad_count=0")));
}

TEST_F(StandInAdsTest, TestAdsServeOneUnitOfEachTypeAndLeaveTheRestAlone) {
    // All networks are without ads here, so the reward below can come only from the test ads.
    StartWithOnly("", "");
    TestAdsWrapper::SetupTestAds();
    RunSeconds(1);
    EXPECT_TRUE(AdServices::CanShowAd("reward_coins", true));
    AskForReward();
    Press("AdCompleteButton");
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(StandInAdsTest, AnInGameUnitIsListedWhileActiveAndTakesTapsWhileAllowed) {
    Object& surface =
        Make("components: [InGameAdUnit: {adRenderType: Sprite}, InGameAdUnitClickHandler, BoxCollider2D]");
    EXPECT_EQ(AdServices::GetInGameAdUnits().size(), 1);
    surface.RequireComponent<InGameAdUnit>().SetHandleClick(false);
    // Components keep the order of the content: 1 is the click handler and 2 the collider. Both
    // must be off, since either one being enabled fails the check.
    EXPECT_FALSE(surface.Components()[1]->IsEnabled() || surface.Components()[2]->IsEnabled());
    surface.SetActive(false);
    // The unit leaves the list as soon as its object is inactive, with no frame in between.
    EXPECT_TRUE(AdServices::GetInGameAdUnits().empty());
}

}  // namespace
}  // namespace tests
