/*
 * Checks which privacy facts the mediation wrapper passes to its SDK. Tell stores the answers of
 * one user, starts a wrapper around a recording SDK and returns what that SDK heard, which the
 * test compares with a table of users.
 */
#include "sdk/ads/mediation/MediationWrapper.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "tests/support/SdkTest.h"

namespace tests {
namespace {

using namespace sdk;

/// Remembers what it was told about the user.
class PrivacyRecorder final : public IMediationSdk {
public:
    // The map belongs to the caller, because the wrapper owns the recorder and destroys it before
    // Tell's caller can look.
    explicit PrivacyRecorder(std::map<std::string, std::string, std::less<>>& told) : told(told) {}

    void SetListener(std::function<void(const MediationEvent&)>) override {}
    // Metadata shares the map with consent and app_key, and a repeated key keeps only its last
    // value.
    void SetMetaData(std::string_view key, std::string_view value) override { told[std::string(key)] = value; }
    void SetConsent(bool consent) override { told["consent"] = consent ? "true" : "false"; }
    void SetSegment(const MediationSegment&) override {}
    void Init(std::string_view appKey) override { told["app_key"] = appKey; }
    void ValidateIntegration() override {}
    void LaunchTestSuite() override {}
    void OnApplicationPause(bool) override {}
    bool IsReady(NetworkFormat) const override { return false; }
    void Load(NetworkFormat) override {}
    void Show(NetworkFormat, std::string_view) override {}
    void LoadBanner(const AdPreferences&) override {}
    void SetBannerShown(bool) override {}

private:
    std::map<std::string, std::string, std::less<>>& told;
};

class MediationWrapperTest : public SdkTest {
protected:
    /// What the SDK is told for a user of that age group who has consented, or not.
    std::map<std::string, std::string, std::less<>> Tell(bool over, bool consent) {
        // No driver runs here, so the store is opened by hand, and each user starts after a
        // restart. WaitForPrivacySettings(false) comes before the answers.
        Restart();
        SavedData::Init();
        PrivacySettings::WaitForPrivacySettings(false);
        PrivacySettings::SetAgeOverKidsProtectionLimit(over);
        PrivacySettings::SetDataCollectionConsent(consent);
        // Declared before the adapter, so that it outlives the recorder that writes to it.
        std::map<std::string, std::string, std::less<>> told;
        MediationWrapper adapter(std::make_unique<PrivacyRecorder>(told));
        adapter.SetData({.ad_network_id = MediationWrapper::SERVICE_ID,
                         .title = "Mediation",
                         .settings = {.enabled = true, .key1 = "child", .key1_no_comp = "older"}});
        adapter.Init();
        EXPECT_EQ(adapter.state, AdService::STATE_ENABLED);
        return told;
    }
};

TEST_F(MediationWrapperTest, AChildIsNeverTrackedAndAnOlderUserOnlyWithConsent) {
    struct Case {
        bool over;
        bool consent;
        const char* appKey;
        const char* consentTold;
        const char* childDirected;
        const char* deviceIdOptOut;
    };
    // The child's consent is given but reported as "false", and the key chosen is key1. Only the
    // last user, older and consenting, keeps the device ID; do_not_sell is "true" for all three.
    for (const Case& test :
         {Case{false, true, "child", "false", "true", "true"}, Case{true, false, "older", "false", "false", "true"},
          Case{true, true, "older", "true", "false", "false"}}) {
        SCOPED_TRACE(testing::Message() << "over " << test.over << ", consent " << test.consent);
        const auto told = Tell(test.over, test.consent);
        EXPECT_EQ(told.at("app_key"), test.appKey);
        EXPECT_EQ(told.at("consent"), test.consentTold);
        EXPECT_EQ(told.at("do_not_sell"), "true");
        EXPECT_EQ(told.at("is_child_directed"), test.childDirected);
        EXPECT_EQ(told.at("is_deviceid_optout"), test.deviceIdOptOut);
        EXPECT_EQ(told.at("search_ads_child_directed"), test.childDirected);
        // For an older user the rating must be absent altogether, so the test looks for the key
        // and not for a value.
        EXPECT_EQ(told.contains("search_ads_max_content_rating"), !test.over);
    }
}

}  // namespace
}  // namespace tests
