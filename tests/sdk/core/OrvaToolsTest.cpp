/*
 * Drives the shared store, the install referrer and the install tracker through a running driver,
 * and checks the AES text cipher on its own. Callbacks append to `heard`, so one list shows both
 * what was answered and in which order. Files written before the driver starts, and restarts on
 * the same folder, take the place of earlier runs and of other apps that share the store.
 */
#include "sdk/core/native/OrvaTools.h"

#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Crypto.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/native/AES.h"
#include "tests/support/SdkTest.h"

namespace sdk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OrvaToolsTest : public tests::SdkTest {
protected:
    // The instance is dereferenced without a check, so the driver has to run first. Whatever must
    // be in place at start-up, such as a file or a listener, belongs before this call.
    OrvaTools& StartTools() {
        StartDriver();
        return *OrvaTools::Instance();
    }

    std::vector<std::string> heard;
};

TEST(AesTest, AgreesWithOtherImplementations) {
    // The expected text was made with the openssl command.
    const AES::Secrets secrets{"pass", "salt", "0123456789abcdef"};
    // The text is 12 bytes of UTF-8, 4 of them for the emoji, so it pads to one block of 16 bytes,
    // which Base64 spells in 24 characters.
    EXPECT_EQ(AES::Encrypt("Vivlets 🦄", secrets), "FAIAl/6/I3Bi6rCy2utyLU==");
    // Lengths 0 to 19 take in the empty text, an exactly full block of 16 and the start of a
    // second one. The replacement imitates form decoding, which turns "+" into a space; Decrypt
    // has to cope with that.
    for (std::string text; text.size() < 20; text += 'x') {
        EXPECT_EQ(AES::Decrypt(Strings::Replace(AES::Encrypt(text, secrets), "+", " "), secrets), text);
    }
    // "AAAA" is sound Base64, but its 3 bytes are no whole block.
    for (const char* text : {"", "not Base64!", "AAAA", "===="}) EXPECT_THROW(AES::Decrypt(text, secrets), CryptoError);
}

TEST_F(OrvaToolsTest, TheSharedStoreIsEncipheredAndServesAKeyInOrder) {
    OrvaTools& tools = StartTools();
    const auto onValue = [&](const std::string& value) { heard.push_back(value); };
    const auto onSet = [&](bool done) { heard.push_back(Strings::FormatBool(done)); };
    // All four requests are made before a frame runs. The first read must still miss, and the
    // second must give "violet", not the "magenta" set after it.
    tools.GetValueAsync("favourite", onValue, "none");
    tools.SetValueAsync("favourite", "violet", onSet);
    tools.GetValueAsync("favourite", onValue);
    tools.SetValueAsync("favourite", "magenta", onSet);
    tools.SetValue("passing", "fancy");
    tools.RemoveValue("passing");
    RunFrames(30);
    EXPECT_THAT(heard, ElementsAre("none", "True", "violet", "True"));
    EXPECT_THAT(ReadFile("group.com.orvanta.shared.json"), Not(HasSubstr("magenta")));

    Restart();
    EXPECT_EQ(StartTools().GetValue("favourite"), "magenta");
    EXPECT_EQ(OrvaTools::Instance()->GetValue("passing", "gone"), "gone");
}

TEST_F(OrvaToolsTest, AlwaysAnswersForTheReferrerAndRemembersARealOne) {
    OrvaTools& tools = StartTools();
    const Subscription hearing = OrvaTools::onReceivedInstallReferer().Subscribe([&](const InstallRefererData& data) {
        EXPECT_TRUE(App::IsMainThread());
        heard.push_back(data.ToString());
    });
    tools.RequestInstallReferer();
    RunFrames(1);
    // Emptying the list here lets the later check count only new answers. An answer with nothing
    // in it is delivered but not saved.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Name: '', medium: '', source: ''"));
    EXPECT_FALSE(SavedData::HasKey("install_referrer_json"));

    // "%3D" decodes to "=", which gives the source "club"; "x" has no value and is passed over;
    // "a%20b" becomes "a b". No medium is sent, so it stays empty.
    tools.OnReceiveNativeEvent(
        R"({"key": "receivedInstallReferer", "value": "utm_source%3Dclub&x&utm_campaign=a%20b"})");
    tools.RequestInstallReferer();
    // No frame has run since the event, so the second request repeats the remembered answer at
    // once.
    EXPECT_THAT(heard, ElementsAre("Name: 'a b', medium: '', source: 'club'", heard.at(0)));

    tools.OnReceiveNativeEvent(R"({"key": "odd", "value": "1"})");
    EXPECT_THAT(logged, Contains("Event not registered. Received Key = odd, Values = 1."));
}

TEST_F(OrvaToolsTest, TheFirstRunReportsTheRecentAdvertisementThatLedToIt) {
    const auto record = [](const char* keyword, const char* target, int hoursAgo) {
        return fmt::format(R"({{"keyword": "{}", "target": "{}", "timestamp": {:.0f}}})", keyword, target,
                           WallClock::UtcNow().AddHours(-hoursAgo).ToUnixSeconds());
    };
    // The limit lies between 71 and 73 hours: of this app's two records only the younger is
    // reported. The third is fresh too, but advertises another app.
    WriteFile("group.com.orvanta.shared.json",
              fmt::format(R"({{"installs": [{}, {}, {}]}})", record("stale", "com.orvanta.app.vivlets", 73),
                          record("other", "com.korvex.cars", 1), record("fresh", "com.orvanta.app.vivlets", 71)));
    // Subscribed before the driver starts, because the report comes during start-up.
    OrvaTools::OnInstallTracked().Subscribe([&](const auto& install) { heard.push_back(install.keyword); }).Detach();

    OrvaTools& tools = StartTools();
    EXPECT_THAT(heard, ElementsAre("fresh"));
    // Start-up uses up this app's own records, the stale one included, and leaves the other app's
    // for that app to find.
    EXPECT_TRUE(tools.GetInstallTrackerByTarget("com.orvanta.app.vivlets").empty());
    EXPECT_EQ(tools.GetInstallTrackerByTarget("com.korvex.cars").size(), 1u);

    // Unstamped, the record would read as long stale to the app that it advertises.
    tools.SaveInstallTracker({.keyword = "club", .target = "com.korvex.cars"});
    const InstallTrackerData saved = tools.GetInstallTrackerByTarget("com.korvex.cars").back();
    EXPECT_EQ(saved.source, "com.orvanta.app.vivlets");
    EXPECT_NEAR(saved.timestamp, WallClock::UtcNow().ToUnixSeconds(), 2);
}

}  // namespace
}  // namespace sdk
