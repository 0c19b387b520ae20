/*
 * Dresses the slot for the gift that Initialize loaded and passes a tap on to it. OnActivated sets
 * the price and the picture or creature whenever the slot becomes active, while TryClaimFreeReward
 * claims and then refreshes the price part alone. Both read the same FreeGift, which is not
 * reloaded here.
 */
#include "game/economy/gifts/FreeGiftButton.h"

#include "game/creatures/animation/ui/AnimatedRigUI.h"

namespace game::inline economy {

namespace {

constexpr int CREATURE_MOVE = 10;

}  // namespace

void FreeGiftButton::Thumbnail::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Required("title", title);
    fields.Optional("scale", scale);
}

void FreeGiftButton::Describe(Fields& fields) {
    AnimatableButton::Describe(fields);
    fields.Required("thumbnails", thumbnails);
    fields.Required("giftThumbnailImage", giftThumbnailImage);
    fields.Required("giftThumbnailRig", giftThumbnailRig);
    fields.Required("titleText", titleText);
    fields.Required("priceRef", priceRef);
    fields.Required("background", background);
    fields.Required("initialBackground", initialBackground);
    fields.Required("purchasedBackground", purchasedBackground);
    fields.Required("icon", icon);
    fields.Required("initialIcon", initialIcon);
    fields.Required("purchasedIcon", purchasedIcon);
    fields.Required("initialTextColor", initialTextColor);
    fields.Required("purchasedTextColor", purchasedTextColor);
    fields.Required("checkmark", checkmark);
    fields.Optional("onClaimed", onClaimed);
}

void FreeGiftButton::OnCreated() {
    AnimatableButton::OnCreated();
    Listen(OnClick, [this] { TryClaimFreeReward(); });
}

// Before Initialize has run, the default gift counts as claimed, so the slot asks the player to
// come tomorrow.
void FreeGiftButton::OnActivated() {
    AnimatableButton::OnActivated();
    SetupPrice();

    // Stays true for the rest of the first claim's day, since claiming does not change Reward().
    const bool isCreature = gift.Reward() == ShopFreeRewardTypes::FreePegasi;
    giftThumbnailImage->Owner().SetActive(!isCreature);
    giftThumbnailRig->Owner().SetActive(isCreature);
    if (isCreature) giftThumbnailRig->Init(FreeGift::FirstGiftKind(), CREATURE_MOVE);

    // A reward without a thumbnail leaves the picture and title as they were. This lookup comes
    // last, so its early return skips nothing else.
    const auto found = thumbnails.find(gift.Reward());
    if (found == thumbnails.end()) return;
    giftThumbnailImage->picture = found->second.image;
    giftThumbnailImage->Owner().SetLocalScale(found->second.scale);
    titleText->SetText(found->second.title);
}

void FreeGiftButton::TryClaimFreeReward() {
    // Without this check, a further tap would invoke onClaimed again, even though Claim itself
    // would do nothing.
    if (!IsAvailable()) return;
    gift.Claim();
    SetupPrice();
    onClaimed.Invoke();
}

// Sets the look and the tap state from one reading of availability, so the two cannot disagree
// after a claim.
void FreeGiftButton::SetupPrice() {
    const bool waits = IsAvailable();
    isInteractive = waits;
    priceRef->SetText(waits ? "Free!" : "Come tomorrow!");
    priceRef->style.outlineColor = waits ? initialTextColor : purchasedTextColor;
    background->picture = waits ? initialBackground : purchasedBackground;
    icon->picture = waits ? initialIcon : purchasedIcon;
    checkmark->SetActive(!waits);
}

}  // namespace game::inline economy
