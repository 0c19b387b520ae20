#pragma once

#include <map>

#include "engine/content/Actions.h"
#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/economy/gifts/FreeGift.h"
#include "game/ui/buttons/AnimatableButton.h"

namespace game::inline creatures {
class AnimatedRigUI;
}

namespace game::inline economy {

/// The slot that shows the day's free gift, and claims it at a tap. It can be initialised while its panel is closed.
class FreeGiftButton final : public AnimatableButton {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

    /// Once, when the room starts: a day that begins during the visit brings its gift at the next one.
    void Initialize() { gift = FreeGift::Load(); }
    bool IsAvailable() const { return gift.IsAvailable(); }

private:
    struct Thumbnail {
        void Describe(Fields& fields);

        Picture image;
        std::string title;
        float scale = 1;
    };

    void TryClaimFreeReward();
    void SetupPrice();

    std::map<ShopFreeRewardTypes, Thumbnail> thumbnails;
    Handle<UIImage> giftThumbnailImage;
    /// Takes the picture's place on the first day.
    Handle<AnimatedRigUI> giftThumbnailRig;
    Handle<UILabel> titleText, priceRef;
    /// The plate behind the price, and its two looks; its picture says the same as the price.
    Handle<UIImage> background, icon;
    Picture initialBackground, purchasedBackground, initialIcon, purchasedIcon;
    /// Of the price's outline.
    Color initialTextColor, purchasedTextColor;
    Handle<Object> checkmark;
    Actions onClaimed;

    FreeGift gift;
};

}  // namespace game::inline economy
