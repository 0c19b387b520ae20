/*
 * Settles whether the user joins an A/B test and hands out the ids and parameters of the choice.
 * On a first run `Init` only moves to STATE_INITIALIZING, and `AssignTest` draws once a
 * configuration is applied, then saves the result. On later runs `Init` restores that result and
 * `AssignTest` returns at once. `SavedData` has to be started before `Init`, which asks it for the
 * first-run flag.
 */
#include "sdk/core/ABTesting.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/SavedData.h"

namespace sdk::inline core {
namespace {

struct State {
    int state = ABTesting::STATE_DISABLED;
    int testId = 0;
    AppConfigABTestVariant variant;
    Event<int> onStateChanged;
};

/// A test without variants keeps its share, so that the others get theirs, but is not chosen.
const AppConfigABTest* DrawTest() {
    const AppConfigSettings* settings = AppConfig::settings();
    if (!settings || settings->ab_tests.tests.empty()) return nullptr;

    // The draw is a fraction of 1, and so are the shares. With shares of 0.2 and 0.3, a draw of
    // 0.35 is not below 0.2 but is below the sum 0.5, so it takes the second test; 0.7 takes none.
    constexpr int STEPS = 1 << 30;
    const double draw = static_cast<double>(Random::Range(0, STEPS)) / STEPS;
    double sum = 0;
    for (const AppConfigABTest& test : settings->ab_tests.tests) {
        // A test that is not for this country adds nothing to the sum, so its share goes to "no
        // test".
        if (!ABTesting::CountriesStringHasCurrentCountry(test.enabled_countries)) continue;
        sum += test.percentage;
        if (draw < sum) return test.variants.empty() ? nullptr : &test;
    }
    return nullptr;
}

}  // namespace

void ABTesting::Init() {
    if (SavedData::first_run()) return SetState(STATE_INITIALIZING);

    State& state = Global<State>();
    state.testId = SavedData::GetInt(KEY_AB_TEST_ID);
    // Zero means that no test was saved, so a test needs another id to be found again.
    if (state.testId == 0) return SetState(STATE_DISABLED);
    state.variant = {SavedData::GetInt(KEY_AB_TEST_VARIANT_ID), SavedData::GetString(KEY_AB_TEST_VARIANT_PARAMETERS)};
    SetState(STATE_ENABLED);
}

void ABTesting::AssignTest() {
    State& state = Global<State>();
    if (state.state != STATE_INITIALIZING) return;
    const AppConfigABTest* test = DrawTest();
    if (!test) return SetState(STATE_DISABLED);

    // Everything is filled in and stored before the state changes, so that listeners can already
    // read it.
    state.testId = test->test_id;
    state.variant = Random::Pick(test->variants);
    SavedData::SetInt(KEY_AB_TEST_ID, test_id());
    SavedData::SetInt(KEY_AB_TEST_VARIANT_ID, variant_id());
    SavedData::SetString(KEY_AB_TEST_VARIANT_PARAMETERS, variant_parameters());
    SetState(STATE_ENABLED);
    Log::Info("ABTesting selected test: {}, variant: {}", test_id(), variant_id());
}

bool ABTesting::CountriesStringHasCurrentCountry(std::string_view countries) {
    if (countries == "ALL") return true;
    if (countries.empty() || !AppConfig::info()) return false;
    // Whole codes are compared: "US" is in "CA;US" but not in "USA".
    return std::ranges::count(Strings::Split(countries, ';'), AppConfig::info()->country) > 0;
}

int ABTesting::state() {
    return Global<State>().state;
}

void ABTesting::SetState(int state) {
    if (std::exchange(Global<State>().state, state) != state) OnStateChanged().Raise(state);
}

Event<int>& ABTesting::OnStateChanged() {
    return Global<State>().onStateChanged;
}

int ABTesting::test_id() {
    return Global<State>().testId;
}

int ABTesting::variant_id() {
    return Global<State>().variant.variant_id;
}

const std::string& ABTesting::variant_parameters() {
    return Global<State>().variant.parameters;
}

}  // namespace sdk::inline core
