/*
 * Checks in which order the driver calls the services plugged into it, and when a service counts
 * as being in test mode. The service functions are replaced by recorders that share one list, so
 * the order shows across services and not just within each.
 */
#include "sdk/core/Orvanta.h"

#include "sdk/core/SavedData.h"
#include "sdk/core/debug/SDKDebug.h"
#include "tests/support/SdkTest.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using OrvantaTest = tests::SdkTest;

TEST_F(OrvantaTest, OneDriverRunsTheServicesInOrder) {
    std::vector<std::string> calls;
    bool adOnScreen = false;
    // The generic lambda takes whatever arguments a callback is given, so one recorder fits them
    // all.
    const auto note = [&calls](const char* call) { return [&calls, call](auto...) { calls.emplace_back(call); }; };
    Orvanta::Services() = {
        .adServices = {note("ads.init"), note("ads.update"), note("ads.pause"), [&] { return adOnScreen; }},
        .adsPerMinuteTracker = {note("apm.init"), note("apm.update"), note("apm.store")},
        .fpsTracker = {note("fps.init"), note("fps.update")}};

    StartDriver();
    // A second start must change nothing: each init is recorded once and a single root object
    // exists.
    StartDriver();
    RunFrames(1);
    // Pausing and resuming each record "apm.store" and then "ads.pause", hence the pair appears
    // twice.
    App::SetPaused(true);
    App::SetPaused(false);
    EXPECT_THAT(calls, ElementsAre("ads.init", "apm.init", "fps.init", "ads.update", "apm.update", "fps.update",
                                   "apm.store", "ads.pause", "apm.store", "ads.pause"));
    EXPECT_EQ(Object::Roots().size(), 1u);

    for (const bool showing : {true, false}) {
        adOnScreen = showing;
        RunFrames(1);
        EXPECT_EQ(Object::Find("AdOverlay") != nullptr, showing);
    }

    // Found after the restart only if the last save comes after the quit callbacks.
    Orvanta::Services().adsPerMinuteTracker.onAppQuit = [] { SavedData::SetInt("AdsPerMinute", 1); };
    Restart();
    EXPECT_TRUE(SavedData::HasKey("AdsPerMinute"));
}

TEST_F(OrvantaTest, AServiceIsInTestModeOnlyWhileItsSwitchHoldsOne) {
    SavedData::Init();
    EXPECT_FALSE(SDKDebug::IsServiceInTestMode(ServiceName::Club));
    for (const auto& [saved, on] : {std::pair{1, true}, {2, false}, {0, false}}) {
        SavedData::SetInt("SDKDebugging_Club_enabled", saved);
        EXPECT_EQ(SDKDebug::IsServiceInTestMode(ServiceName::Club), on) << saved;
    }
}

}  // namespace
}  // namespace sdk
