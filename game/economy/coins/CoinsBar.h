#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/frame/Singleton.h"

namespace game::inline ui {
class LerpColor;
class LerpScale;
}  // namespace game::inline ui

namespace game::inline economy {

/// The coin counter of a scene, and the only way to earn and spend coins. The static operations need no bar: without
/// one they work on the saved balance. At every moment the two saved numbers add up to all that the player has earned.
class CoinsBar final : public PrivateSingleton<CoinsBar> {
public:
    static constexpr std::string_view COINS = "Coins";
    /// Coins that lie in a room or are in flight. The next bar that is created counts them.
    static constexpr std::string_view NOT_ADDED_COINS = "CoinsNotAdded";

    /// The coins fly from that place in the world to the bar, and count when they land.
    static void AddCoins(int amount, Vec3 position);
    static void AddCoins(int amount);
    /// Without a bar, these coins are only tracked.
    static void AddCoinsNoSave(int amount);
    static void AddNotSavedCoins(int amount);
    static void RemoveNotSavedCoins(int amount) { AddNotSavedCoins(-amount); }

    static int GetCoinsCount();
    static bool CanBuy(int price) { return GetCoinsCount() >= price; }
    /// With too few coins the bar flashes. `source` names the purchase for analytics.
    static bool TrySpend(int price, std::string_view source);

    /// Chooses between the plain look and the one that offers coins for an ad.
    static void SetCoinbar(bool plain);
    static bool IsActive() { return Instance() && Instance()->Owner().IsActive(); }
    static void SetActive(bool active);
    /// Where coins fly to; empty without a bar.
    static Handle<RectTransform> GetRectTransform() { return Instance() ? Instance()->barRect : nullptr; }

    /// Gives the new balance.
    static Event<int>& OnCoinsCountChanged();
    static Event<>& OnCoinsNotEnough();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void Tick() override;
    void OnAppPause(bool) override { SaveNow(); }
    void OnDestroyed() override;

    void ChangeInteractivity(bool on);

private:
    /// One that is in flight.
    struct Coin {
        Handle<Object> object;
        Vec3 origin;
        int amount;
        double launchTime;
    };

    static void SetBalance(int balance);
    void SetCoinbarNoAds(bool plain);
    void Launch(int amount, Vec2 screenPoint);
    void Land(const Coin& coin);
    void SaveNow() const;
    void OnTap() const;

    Handle<Button> button;
    Template coinTemplate;
    Picture noAdsSprite, adsSprite;
    Handle<UIImage> image;
    Handle<LerpColor> lerpColor;
    Handle<LerpScale> lerpScale;
    Handle<UILabel> text;
    Handle<RectTransform> barRect;
    Handle<CanvasGroup> canvasGroup;
    /// Keeps the look that the bar was built with, whatever it is told.
    bool enableShopOpenInScene = true;

    int value = 0;
    std::vector<Coin> coins;
    Handle<AudioSource> coinAudio;
};

}  // namespace game::inline economy
