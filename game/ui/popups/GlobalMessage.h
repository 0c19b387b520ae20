#pragma once

#include <string_view>

#include "game/frame/Singleton.h"

namespace game::inline ui {

/// The panel that says, for a few seconds, that no rewarded ad can be played. Author it active: it hides itself.
class GlobalMessage final : public Singleton<GlobalMessage> {
public:
    /// The panel has its own wording; `message` only tells the reader of the call what it is about.
    static void Show(std::string_view message = {});
    static void Hide();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

private:
    float visibleTime = 3;
    float visibleTimer = 0;
};

}  // namespace game::inline ui
