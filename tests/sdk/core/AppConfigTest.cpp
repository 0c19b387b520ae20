/*
 * Follows the configuration from local endpoints, the cache and the embedded copy into the parts
 * that depend on it: ad quality, A/B tests and privacy. Serve puts a file behind both endpoints,
 * and Load points the settings at them, starts the driver and notes in source where the
 * configuration came from. Restart begins a new run on the same data folder, so the cache and
 * saved answers carry over, and Load must follow it.
 */
#include "sdk/core/AppConfig.h"

#include "sdk/ads/AdQualitySdkWrapper.h"
#include "sdk/core/ABTesting.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "tests/support/SdkTest.h"
#include "tools/services/LocalServices.h"

namespace sdk {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view FILE_NAME = "com.orvanta.app.vivlets.android.json";
constexpr std::string_view CONFIG = R"({"info": {"bundle_id": "b", "production_app_id": "<4&2>", "country": "NZ"},
    "settings": {"first_ad_delay": 9, "attribution_api_secret": "hush", "target_age": 6},
    "ad_networks": [{"ad_network_id": 3}]})";

class AppConfigTest : public tests::SdkTest {
protected:
    void Serve(std::string_view config) const {
        for (const char* endpoint : {"one", "two"}) {
            Files::CreateFolders(served.Path() / endpoint);
            Files::Write(served.Path() / endpoint / FILE_NAME, config);
        }
    }

    /// Starts the driver against the local endpoints and gives it the frames that two requests take.
    void Load() {
        Settings::Set("language", "de_AT");
        Settings::Set("config_url_1", services.Url() + "one/");
        Settings::Set("config_url_2", services.Url() + "two/");
        // Subscribed before the driver starts, so that no load is missed; source is then cleared
        // so that the answer of an earlier run cannot pass for a new one.
        AppConfig::OnConfigLoadTracked().Subscribe([this](auto& from, int) { source = from; }).Detach();
        source.clear();
        StartDriver();
        RunFrames(4);
    }

    // After the escaped braces are resolved, the settings "a": 1 give {"info": {"country": "NZ"},
    // "settings": {"a": 1}}. The country matters to the A/B tests.
    void LoadSettings(std::string_view settings) {
        Serve(fmt::format(R"({{"info": {{"country": "NZ"}}, "settings": {{{}}}}})", settings));
        Load();
    }

    // Load sets the language to de_AT, of which only de goes into the query.
    std::string Address(std::string_view endpoint) const {
        return fmt::format("{}{}/{}?lang=de", services.Url(), endpoint, FILE_NAME);
    }

    // Must stay above services, which takes its path during construction and is destroyed first.
    TempFolder served;
    tools::LocalServices services{{.folder = served.Path()}};
    std::string source;
};

TEST_F(AppConfigTest, AsShippedTheEmbeddedCopyIsLoadedInTheFirstFrame) {
    StartDriver();
    RunFrames(1);
    EXPECT_THAT(logged, Contains("Config loaded from: embedded"));
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    EXPECT_EQ(AppConfig::info()->country, "XX");
    EXPECT_FALSE(AppConfig::settings()->ads_enabled);
    EXPECT_EQ(AppConfig::bundle_id_postfix(), ".vivlets");
}

TEST_F(AppConfigTest, LoadsFromTheEndpointThenTheCacheThenTheEmbeddedCopy) {
    Serve(CONFIG);
    // This saved value goes out in the query, and the one in the configuration then replaces it.
    Settings::Set("production_app_id", "17");
    Load();
    EXPECT_THAT(logged, Contains("Config loaded from: " + Address("one") + "&production_app_id=17"));
    // One request, because the second endpoint is not asked once the first has answered.
    EXPECT_EQ(services.Requests().size(), 1u);
    EXPECT_EQ(AppConfig::production_app_id(), "<4&2>");
    // The network in CONFIG has no settings, so this is the default.
    EXPECT_EQ(AppConfig::ad_networks()->at(0).settings.max_rewarded_video_attempts, -1);
    EXPECT_EQ(ReadFile("app_config.json"), CONFIG);
    EXPECT_THAT(ReadFile("app_config.xml"),
                EndsWith("<production_app_id>&lt;4&amp;2&gt;</production_app_id></settings></data>"));
    using std::filesystem::perms;
    EXPECT_EQ(status(DataFolder::File("app_config.json")).permissions(), perms::owner_read | perms::owner_write);

    // Neither an error's body nor rubbish is applied, and neither replaces the cache.
    for (const tools::Fault& fault : {tools::Fault{.status = 500}, tools::Fault{.rubbish = true}}) {
        // The fault has no prefix, so neither endpoint helps and the cache has to serve. The last
        // fault stays in force for the damaged cache below.
        services.SetFaults({fault});
        Restart();
        Load();
        EXPECT_EQ(source, "cached");
        EXPECT_EQ(AppConfig::settings()->first_ad_delay, 9);
        EXPECT_EQ(ReadFile("app_config.json"), CONFIG);
    }

    // The text breaks off inside the secret, so a parse error that quoted its input would put
    // "hush" into the log.
    WriteFile("app_config.json", R"({"settings": {"attribution_api_secret": "hush)");
    Restart();
    Load();
    RunSeconds(31);
    EXPECT_EQ(source, "embedded");
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    EXPECT_THAT(logged, Not(Contains(HasSubstr("hush"))));
}

TEST_F(AppConfigTest, TurnsToTheSecondEndpointAfterThirtySeconds) {
    Serve(CONFIG);
    services.SetFaults({{.prefix = "/one/", .delay = 1h}});
    Load();
    // The first endpoint is silent for an hour, so at 29.5 seconds there is still nothing; the
    // switch comes by 30.5.
    RunSeconds(29.5);
    EXPECT_EQ(AppConfig::settings(), nullptr);
    RunSeconds(1);
    EXPECT_EQ(source, Address("two"));
}

TEST_F(AppConfigTest, StartsOverThirtySecondsAfterEverythingHasFailed) {
    // With a broken embedded copy, one endpoint and nothing served yet, every source fails. The
    // configuration is served at 29 seconds, and the second request, by 31, finds it.
    WriteContent("sdk/app_config.android", "{");
    Settings::Set("config_url_1", services.Url() + "one/");
    StartDriver();
    RunSeconds(29);
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_FAILED);
    Serve(CONFIG);
    RunSeconds(2);
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    EXPECT_EQ(services.Requests().size(), 2u);
}

TEST_F(AppConfigTest, AnAdQualityKeyHoldsTheStateUntilTheServiceAnswersOrFiveSecondsPass) {
    LoadSettings(R"("ad_quality_app_key": "key")");
    EXPECT_THAT(logged, Contains(testing::HasSubstr("service's SDK is not present")));
    // No SDK is set, so nothing can answer: the state is held at 4.8 seconds and released by 5.1.
    RunSeconds(4.8);
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADING);
    RunSeconds(0.3);
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    const std::string userId = SavedData::GetString("adquality_uid");
    EXPECT_THAT(userId, testing::MatchesRegex("[0-9A-Z]{10}"));

    struct FailingSdk final : IAdQualitySdk {
        void SetUserConsent(bool consent) override { EXPECT_FALSE(consent); }
        void Initialize(const std::string&, const AdQualitySdkConfig& config) override {
            EXPECT_TRUE(config.childDirected);
            // Answers from another thread. The join ends that thread before Initialize returns, so
            // its reference to config stays valid. Passing the user ID as the error text shows in
            // the log that the ID of the first run was kept.
            std::thread([&] { config.callback.adQualitySdkInitFailed("NO_USER", config.userId); }).join();
        }
    };
    Restart();
    AdQualitySdkWrapper::SetSdk(std::make_unique<FailingSdk>());
    Load();
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    EXPECT_THAT(logged, Contains("Ad Quality Sdk Init Failed: NO_USER, error: " + userId));
}

TEST_F(AppConfigTest, AssignsAnEligibleTestOnceAndForAll) {
    // Test 1 differs from test 3 in its countries only by the lower-case "nz", which does not
    // match NZ. Test 2 has a share of 0, so only test 3 can be selected.
    LoadSettings(R"("ab_tests": {"tests": [
        {"test_id": 1, "percentage": 1, "enabled_countries": "US;nz", "variants": [{"variant_id": 1}]},
        {"test_id": 2, "percentage": 0, "enabled_countries": "ALL", "variants": [{"variant_id": 2}]},
        {"test_id": 3, "percentage": 1, "enabled_countries": "US;NZ", "variants": [{"variant_id": 4, "parameters": "p"}]}]})");
    EXPECT_THAT(logged, Contains("ABTesting selected test: 3, variant: 4"));

    Restart();
    // The configuration no longer lists any tests, so the number and the parameters must come from
    // the saved assignment.
    LoadSettings("");
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_ENABLED);
    EXPECT_EQ(ABTesting::test_id(), 3);
    EXPECT_EQ(ABTesting::variant_parameters(), "p");
}

TEST_F(AppConfigTest, ATestWithoutVariantsIsNotChosen) {
    LoadSettings(R"("ab_tests": {"tests": [{"test_id": 1, "percentage": 1, "enabled_countries": "ALL"}]})");
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_DISABLED);
    EXPECT_FALSE(SavedData::HasKey("ab_test_id"));
}

TEST_F(AppConfigTest, PrivacyIsForcedOnlyByAnAppliedConfigurationAndSavedAnswersBeatIt) {
    constexpr std::string_view FORCED = R"("override_privacy_comp": true, "override_age_settings": true)";
    SavedData::Init();
    // Set before WaitForPrivacySettings(false), the age does not take and reads 1; afterwards 30
    // does.
    PrivacySettings::SetUserAge(20);
    EXPECT_EQ(PrivacySettings::user_age(), 1);
    PrivacySettings::WaitForPrivacySettings(false);
    PrivacySettings::SetUserAge(30);
    PrivacySettings::SetDataCollectionConsent(true);
    EXPECT_EQ(PrivacySettings::user_age(), 30);

    LoadSettings(FORCED);
    EXPECT_FALSE(PrivacySettings::consent_to_collect_data()) << "a child cannot consent";
    // The override keeps the value false for the rest of this run. After the restart the same
    // forced configuration yields to what was saved, and it reads true.
    PrivacySettings::SetAgeOverKidsProtectionLimit(true);
    EXPECT_FALSE(PrivacySettings::age_over_kids_protection_limit());

    Restart();
    LoadSettings(FORCED);
    EXPECT_TRUE(PrivacySettings::age_over_kids_protection_limit());
    PrivacySettings::WaitForPrivacySettings(true);
    EXPECT_FALSE(PrivacySettings::is_privacy_init_locked());
}

}  // namespace
}  // namespace sdk
