#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/economy/UnicornSpawnData.h"

namespace game::inline ui {
class LerpScale;
}

namespace game::inline activities {
class NameTagUI;
}

namespace game::inline economy {

class UIHintBubble;

/// The key on the card of a kind that opens something. It breathes while it is shown.
class KeyMarker final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void SetKeyType(KeyType type);
    void SetAlpha(float alpha) { keyImage->SetAlpha(alpha); }

private:
    Handle<UIImage> keyImage;
    std::map<KeyType, Picture> keys;
};

/// One kind's card in the shop: its egg or its grown-up picture, over its price or else a picture of where it comes
/// from.
class UnicornShopButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// `place` picks the card's colour.
    void InitUnicornData(const UnicornSpawnData& kind, int place);
    void RefreshUnicornData();
    /// Makes it pressable only if the creature is free to be fetched.
    void UpdateTeleportStatus();
    /// While off, the card also stands back from the others, greyed, so that only the ones to press stand out.
    void SetInteractable(bool on);
    void PlayPulsateAnimation();

    UnicornTypes Kind() const { return unicornData.unicornType; }
    Object& PictureObject() const { return image->Owner(); }

    Event<UnicornTypes> OnClick;

private:
    struct Colour {
        void Describe(Fields& fields);

        Picture card, window;
    };

    /// How a card looks while it stands back.
    struct BackLook {
        void Describe(Fields& fields);

        float grey = 1;
        float alpha = 1;
        float scale = 1;
        /// The tint of the card's face.
        Color face{1, 1, 1, 1};
    };

    /// How the price tag looks while the coins cover the price, or while they do not yet.
    struct PriceLook {
        void Describe(Fields& fields);

        Picture plate;
        Color ink;
        float coinAlpha = 1;
    };

    void ShowCreature(bool isAdult);
    void ShowSource(bool owned);
    void ShowAvailability(float alpha, bool interactable);
    /// Gives the price tag the look, and the pulse, of the balance that there is now.
    void ShowPrice();
    void ToggleHintBubble();

    Handle<Button> button, priceButton;
    Handle<UIImage> image, card, window;
    std::vector<Colour> colours;
    Handle<LerpScale> priceLerpScale;
    Handle<UILabel> priceLabel;
    Handle<UIImage> pricePlate, priceCoin;
    PriceLook payable, notYet;
    Handle<KeyMarker> keyMarker;
    Handle<NameTagUI> nameTag;
    Handle<CanvasGroup> group;
    BackLook backLook;
    /// In the price's place: how the kind is obtained, between the two parents if it has any.
    Handle<UIImage> sourceImage;
    std::array<Handle<UIImage>, 2> parentImages;
    std::map<UnicornUnlockType, Picture> sourceIcons;
    Picture ownedIcon;
    Template sleepParticlesTemplate, hintBubbleTemplate;
    Handle<Object> particlesParent, hintBubblePivot;

    UnicornSpawnData unicornData;
    float iconAlpha = 1;
    bool buyable = false;
    /// Whether the price tag shows that the coins cover the price; unset until it is first shown.
    std::optional<bool> showsPayable;
    Handle<Object> currentSleepParticles;
    Handle<UIHintBubble> currentHintBubble;
};

}  // namespace game::inline economy
