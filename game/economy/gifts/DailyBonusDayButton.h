#pragma once

#include "game/ui/buttons/AnimatableButton.h"

namespace engine::inline ui {
class CanvasGroup;
class UILabel;
}  // namespace engine::inline ui

namespace game::inline economy {

/// One day's card on the daily bonus board.
class DailyBonusDayButton final : public AnimatableButton {
public:
    void Describe(Fields& fields) override;

    void SetCoins(int amount);
    /// Pops in. A card that is neither claimed nor `interactive` looks as if its day has not come.
    void Appear(bool claimed, bool interactive);
    void Disappear();
    void MarkClaimed();
    void ShowTomorrowSign(bool instant);

private:
    Handle<UILabel> coinTxt;
    /// The claimed look.
    Handle<CanvasGroup> overlay;
    Handle<Object> disabledOverlay;
    Handle<Object> tomorrowSign;
};

}  // namespace game::inline economy
