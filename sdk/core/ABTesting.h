#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// Puts a user into at most one of the configuration's A/B tests, on the first run, and keeps that for good.
class ABTesting {
public:
    static constexpr int STATE_DISABLED = 0;
    /// The first run, until the configuration is applied.
    static constexpr int STATE_INITIALIZING = 1;
    static constexpr int STATE_ENABLED = 2;

    static constexpr std::string_view KEY_AB_TEST_ID = "ab_test_id";
    static constexpr std::string_view KEY_AB_TEST_VARIANT_ID = "ab_test_variant_id";
    static constexpr std::string_view KEY_AB_TEST_VARIANT_PARAMETERS = "ab_test_variant_parameters";

    static void Init();
    /// Draws a test and a variant from the applied configuration; nothing unless the state is STATE_INITIALIZING.
    static void AssignTest();
    /// Whether the list, "ALL" or country codes separated by ';', has the configuration's country.
    static bool CountriesStringHasCurrentCountry(std::string_view countries);

    static int state();
    static void SetState(int state);
    /// Raised only by a real change.
    static Event<int>& OnStateChanged();

    static int test_id();
    static int variant_id();
    static const std::string& variant_parameters();
};

}  // namespace sdk::inline core
