#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/economy/UnicornSpawnData.h"
#include "game/economy/shop/ShopTab.h"

namespace game::inline economy {

class UnicornShopButton;

/// The shop's grid of every kind in the catalogue. A tap buys an egg, fetches an adult that the player has, or points
/// at what it takes to get the kind.
class UnicornShopTab final : public ShopTab {
public:
    enum class Scroll { AtOnce, Glide };

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Initialize() override;
    void RefreshTab() override;

    void ShowNecessaryEggs(std::span<const UnicornTypes> kinds, AnimalLifeTypes lifeType, bool alwaysNotify,
                           Scroll scroll);
    /// The first egg that the player could buy now; empty if there is none.
    Picture TryGetAvailableEggToBuy() const;
    /// These two log an error, and give nothing, for a kind that has no button.
    Picture GetThumbnail(UnicornTypes kind) const;
    Object* GetVivletTransform(UnicornTypes kind) const;

    void SetTutorialMode(bool on);
    void SetTutorialUnicorn(UnicornTypes kind, std::function<void()> callback);

private:
    UnicornShopButton* ButtonOf(UnicornTypes kind) const;
    void ClickUnicorn(UnicornTypes kind);
    bool TryTeleporting(UnicornTypes kind) const;
    void TryBuy(const UnicornSpawnData& data) const;
    void ShowPurchaseHint(const UnicornSpawnData& data);
    void ApplyTutorial();

    /// How many of these buttons are shown.
    static int CountShown(std::span<const Handle<UnicornShopButton>> buttons);
    void RescaleContent();
    void ScrollTo(const UnicornShopButton& button, Scroll scroll);
    void SetScrollOffset(float y);

    Handle<ScrollView> scrollRect;
    Handle<GridLayout> gridLayout;
    Template shopButtonTemplate;
    Template animalAppearParticles;

    std::vector<Handle<UnicornShopButton>> shopButtons;
    Tween scrollTween;
    bool isTutorialMode = false;
    UnicornTypes tutorialUnicorn = UnicornTypes::None;
    std::function<void()> onTutorialUnicornClick;
};

}  // namespace game::inline economy
