#pragma once

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/PendingWork.h"
#include "engine/platform/Settings.h"
#include "sdk/ads/AdsModule.h"
#include "sdk/core/SdkCoreModule.h"
#include "tests/support/AppTest.h"
#include "tests/support/SourceTree.h"

namespace tests {

/// An app with the SDK's start-up hooks and a data folder of its own. It reads the content's sources, so it needs
/// nothing baked.
class SdkTest : public AppTest {
protected:
    SdkTest() { BeginSdk(); }

    /// Quits and starts again on the same data folder. Settings are as shipped again, and the driver is not started.
    void Restart() {
        RestartApp();
        BeginSdk();
    }

    /// Without the parts that need a screen.
    static void StartDriver() {
        Make(
            "{template: sdk/orvanta, without: [TestAdsController, AdOverlay], children: [{name: AdOverlay, active: "
            "false}]}");
    }

    /// These give file work and loopback requests the time to finish around each frame.
    static void RunFrames(int count = 1) {
        PendingWork::Settle();
        for (int frame = 0; frame < count; ++frame) {
            AppTest::RunFrames();
            PendingWork::Settle();
        }
    }
    static void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FRAME)); }

    /// Files of the data folder.
    static bool HasFile(std::string_view name) { return Files::Exists(DataFolder::File(name)); }
    static std::string ReadFile(std::string_view name) { return Files::Read(DataFolder::File(name)).value(); }
    static void WriteFile(std::string_view name, std::string_view text) { Files::Write(DataFolder::File(name), text); }

private:
    void BeginSdk() const {
        Content::SetRoot(SourceDir() / "content");
        Content::Folder().AddOverlay(temporaryFolder / "content");
        DataFolder::Open(temporaryFolder / "data");
        sdk::StartSdkCoreModule();
        sdk::StartAdsModule();
    }
};

}  // namespace tests
