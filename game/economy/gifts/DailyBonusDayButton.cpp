/*
 * Switches a day's card between hidden, claimed, claimable and still to come, with Disappear as
 * the reset that Appear runs before it sets a new look.
 */
#include "game/economy/gifts/DailyBonusDayButton.h"

#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/UILabel.h"

namespace game::inline economy {

namespace {

constexpr float APPEAR_TIME = 0.25f;

}  // namespace

void DailyBonusDayButton::Describe(Fields& fields) {
    AnimatableButton::Describe(fields);
    fields.Required("coinTxt", coinTxt);
    fields.Required("overlay", overlay);
    fields.Required("disabledOverlay", disabledOverlay);
    fields.Required("tomorrowSign", tomorrowSign);
}

void DailyBonusDayButton::SetCoins(int amount) {
    coinTxt->SetText(fmt::format("+{}", amount));
}

void DailyBonusDayButton::Appear(bool claimed, bool interactive) {
    Disappear();
    Show(APPEAR_TIME);
    if (claimed) MarkClaimed();
    disabledOverlay->SetActive(!claimed && !interactive);
    tomorrowSign->SetActive(false);
    // Set last, after Disappear and perhaps MarkClaimed have called Disable.
    isInteractive = interactive;
}

void DailyBonusDayButton::Disappear() {
    Hide(0);
    Disable();
    // A claimed fade still running would raise the alpha again after it is zeroed.
    Tween::CancelAll(overlay->Owner());
    overlay->alpha = 0;
}

void DailyBonusDayButton::MarkClaimed() {
    Disable();
    Tween::Alpha(*overlay, 1, SHOW_TIME);
}

void DailyBonusDayButton::ShowTomorrowSign(bool instant) {
    tomorrowSign->SetActive(true);
    // A card being dealt gets the sign at full size; after a claim, the next card's sign starts
    // from 0 and grows.
    tomorrowSign->SetLocalScale(instant ? 1 : 0);
    if (!instant) Tween::Scale(*tomorrowSign, 1, SHOW_TIME).Ease(Ease::OutBack);
}

}  // namespace game::inline economy
