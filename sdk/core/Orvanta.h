#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// The SDK's driver: starts the services in their fixed order, ticks them, and tells them of pause and quit. The first
/// one survives scene loads, and a later copy destroys its own object at once.
class Orvanta final : public Component {
public:
    /// The child that is shown while an ad is on screen.
    static constexpr std::string_view AD_OVERLAY_NAME = "AdOverlay";

    /// The places in the driver's order that belong to other packages. Each fills its own from its start-up hook;
    /// whatever stays empty is skipped.
    struct Slots {
        struct {
            std::function<void()> init;
            std::function<void()> update;
            std::function<void(bool paused)> onAppPause;
            std::function<bool()> isShowingAd;
        } adServices;
        struct {
            std::function<void()> init;
            std::function<void()> update;
            /// Also at every pause and resume.
            std::function<void()> onAppQuit;
        } adsPerMinuteTracker;
        struct {
            std::function<void()> init;
            std::function<void()> update;
        } fpsTracker;
    };

    static Slots& Services();
    static Orvanta* Instance();
    static void SetOverlay(bool active);

    void OnCreated() override;
    void Tick() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    static void Init();
};

}  // namespace sdk::inline core
