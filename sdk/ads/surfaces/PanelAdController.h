#pragma once

#include <functional>

#include "sdk/Sdk.h"

namespace sdk::inline ads {

/// Keeps the small promotional panel of a start screen shown, asking every frame until there is one to show.
class PanelAdController final : public Component {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SHOWING = 2;

    /// For the club: whether its configuration is loaded and wants the panel. While this is empty there is no panel.
    static std::function<bool()>& IsPanelWanted();

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;
    void OnDestroyed() override;

    void Show();
    void Hide();

    bool autoShow = true;
    bool autoClose = true;
    int state = STATE_DISABLED;

private:
    bool animationOnClose = false;
    bool printLogs = false;
};

}  // namespace sdk::inline ads
