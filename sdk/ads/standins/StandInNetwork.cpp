/*
 * Plays an ad network whose outcome is fixed by a script from the settings. Load and Show post
 * their work, so reports arrive after the call has returned, and a successful Show hands over to
 * TestAdsController until the placeholder is closed.
 */
#include "sdk/ads/standins/StandInNetwork.h"

#include "engine/core/App.h"
#include "engine/platform/Settings.h"
#include "sdk/ads/testads/TestAdsController.h"

namespace sdk::inline ads {

// The script's key is built from the member name, which is declared first and so already set. A
// setting that names no script throws here.
StandInNetwork::StandInNetwork(std::string networkName)
    : name(std::move(networkName)), script(ParseEnum<StandInScript>(Settings::Get("standin_" + name)).value()) {}

void StandInNetwork::Load(std::string_view type, Reporter reporter) {
    App::Post([this, type = std::string(type), reporter = std::move(reporter)] {
        if (script == StandInScript::nofill) return reporter(Report::NoFill);
        loaded.insert(type);
        reporter(Report::Loaded);
    });
}

bool StandInNetwork::IsReady(std::string_view type) const {
    return script != StandInScript::refuse && loaded.contains(type);
}

void StandInNetwork::Show(std::string_view type, Reporter reporter) {
    // Readiness is read before the erase, which uses up the ad; the other way round every show
    // would fail.
    const bool fails = script == StandInScript::fail || !IsReady(type);
    loaded.erase(std::string(type));
    App::Post([this, fails, type = std::string(type), reporter = std::move(reporter)] {
        if (fails) return reporter(Report::FailedToShow);
        TestAdsController::instance()->ShowAd(type, name, [reporter](bool completed) {
            // The overlay pause is lifted before the reports, and Completed comes before Closed.
            App::SetPaused(false, PauseReason::Overlay);
            if (completed) reporter(Report::Completed);
            reporter(Report::Closed);
        });
        reporter(Report::Opened);
        App::SetPaused(true, PauseReason::Overlay);
    });
}

}  // namespace sdk::inline ads
