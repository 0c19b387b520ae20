#pragma once

#include "game/ui/popups/PopupController.h"

namespace game::inline economy {

/// Tells how many coins a gift box held. They are thrown into the room when it closes; if it is switched off or the
/// game ends first, they are put by for the next coins bar.
class PopupCoinsController final : public PopupController {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override;
    void OnAppQuit() override { PutByUnpaidCoins(); }

    /// For when it has been shown; `position` is the box's.
    void Init(int coins, Vec3 position);

private:
    void OnClose() override;
    void PutByUnpaidCoins();

    Handle<UILabel> coinsText;
    Vec3 spawnPosition{0};
    int unpaidCoins = 0;
};

}  // namespace game::inline economy
