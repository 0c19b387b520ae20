/*
 * Keeps the player's coins in two saved numbers, the balance and the coins not yet added, and
 * moves amounts between them. Coins earned at a place in the world are first booked as not added;
 * `Tick` flies them to the bar, and landing shifts them into the balance. A new bar merges both
 * numbers, so coins still in flight when a scene ends are not lost. While a bar exists its `value`
 * is the balance, and every change goes through `SetBalance`.
 */
#include "game/economy/coins/CoinsBar.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/economy/coins/CoinTracker.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/buttons/UIAnimatedButton.h"
#include "game/ui/lerps/LerpColor.h"
#include "game/ui/lerps/LerpScale.h"
#include "game/ui/popups/PopupsManager.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {

namespace {

constexpr float COIN_ARRIVING_TIME = 0.5f;
constexpr float LOCKED_ALPHA = 0.5f;
constexpr float PLAIN_LABEL_Y = 5;
constexpr float ADS_LABEL_Y = 1;

struct CoinEvents {
    Event<int> changed;
    Event<> notEnough;
};

bool SceneOffersAds() {
    return BaseRoomController::IsPresent() || ActiveScene() == Scenes::DressUp || ActiveScene() == Scenes::HairColoring;
}

}  // namespace

void CoinsBar::AddCoins(int amount, Vec3 position) {
    const Handle<Camera> camera = Camera::Main();
    // Without a bar, without a camera or with a bar about to be destroyed there is nothing to fly
    // to, so the coins count at once. The other overload does its own tracking, which is why this
    // return comes before `CoinTracker::Add`.
    if (!Instance() || !camera || Instance()->Owner().IsDoomed()) return AddCoins(amount);
    CoinTracker::Add(amount);
    Instance()->Launch(amount, camera->WorldToScreen(position));
}

void CoinsBar::AddCoins(int amount) {
    CoinTracker::Add(amount);
    SetBalance(GetCoinsCount() + amount);
    // With no bar, nobody else would save; a bar does it in `SaveNow`, on pause and on
    // destruction.
    if (!Instance()) return void(SavedData::Save());
    Log::Info("Saving coins: {}", GetCoinsCount());
}

void CoinsBar::AddCoinsNoSave(int amount) {
    Instance() ? AddCoins(amount) : CoinTracker::Add(amount);
}

void CoinsBar::AddNotSavedCoins(int amount) {
    SavedData::SetInt(NOT_ADDED_COINS, SavedData::GetInt(NOT_ADDED_COINS) + amount);
}

int CoinsBar::GetCoinsCount() {
    // Leaves out coins that are in flight, so they cannot be spent before they land.
    return Instance() ? Instance()->value : SavedData::GetInt(COINS);
}

bool CoinsBar::TrySpend(int price, std::string_view source) {
    const Handle<CoinsBar> bar = Instance();
    // A price equal to the balance is allowed and leaves 0. On failure without a bar, the caller
    // gets false but no sound or event is raised.
    if (CanBuy(price)) {
        SetBalance(GetCoinsCount() - price);
        if (bar) Log::Info("Saving coins: {}", bar->value);
        AnalyticsTracker::TrackCoinsConsumed(ActiveScene(), source, price);
        return true;
    }
    if (bar) {
        SoundController::PlaySound(Sounds::NotEnough);
        bar->lerpColor->StartLerp();
        bar->lerpScale->StartLerp();
        OnCoinsNotEnough().Raise();
    }
    return false;
}

void CoinsBar::SetBalance(int balance) {
    SavedData::SetInt(COINS, balance);
    if (const Handle<CoinsBar> bar = Instance()) {
        bar->value = balance;
        bar->text->SetText(std::to_string(balance));
    }
    // Comes last, so that listeners who ask for the balance already get the new one.
    OnCoinsCountChanged().Raise(balance);
}

void CoinsBar::SetCoinbar(bool plain) {
    if (Instance()) Instance()->SetCoinbarNoAds(plain);
}

void CoinsBar::SetActive(bool active) {
    if (Instance()) Instance()->Owner().SetActive(active);
}

Event<int>& CoinsBar::OnCoinsCountChanged() {
    return Global<CoinEvents>().changed;
}

Event<>& CoinsBar::OnCoinsNotEnough() {
    return Global<CoinEvents>().notEnough;
}

void CoinsBar::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("coinTemplate", coinTemplate);
    fields.Required("noAdsSprite", noAdsSprite);
    fields.Required("adsSprite", adsSprite);
    fields.Required("image", image);
    fields.Required("lerpColor", lerpColor);
    fields.Required("lerpScale", lerpScale);
    fields.Required("text", text);
    fields.Optional("barRect", barRect);
    fields.Required("canvasGroup", canvasGroup);
    fields.Optional("enableShopOpenInScene", enableShopOpenInScene);
}

void CoinsBar::OnCreated() {
    PrivateSingleton::OnCreated();
    // A surplus bar must leave the saved numbers alone; its `value` stays 0.
    if (!IsInstance()) return;
    if (!barRect) barRect = RectOf(*this);
    // With 120 coins saved and 5 not added, the bar starts at 125, and the numbers are rewritten
    // as 125 and 0. The second must be cleared, or the next bar would count those 5 again.
    value = SavedData::GetInt(COINS) + SavedData::GetInt(NOT_ADDED_COINS);
    text->SetText(std::to_string(value));
    SavedData::SetInt(COINS, value);
    SavedData::SetInt(NOT_ADDED_COINS, 0);
}

void CoinsBar::OnActivated() {
    ListenWhileActive(button->OnClick, [this] { OnTap(); });
}

void CoinsBar::OnStarted() {
    SetCoinbarNoAds(!AdServices::RewardedAdsEnabled() || !SceneOffersAds());
    // A slow configuration may switch ads off after the scene has started.
    Listen(AdServices::OnStateChange(), [this](int) {
        if (!AdServices::RewardedAdsEnabled()) SetCoinbarNoAds(true);
    });
}

void CoinsBar::OnDestroyed() {
    // Must come before the base class call, since `SaveNow` works only while this bar is the
    // instance.
    SaveNow();
    PrivateSingleton::OnDestroyed();
}

void CoinsBar::SaveNow() const {
    // Otherwise a surplus bar would overwrite the balance with its own 0.
    if (!IsInstance()) return;
    SavedData::SetInt(COINS, value);
    SavedData::Save();
}

void CoinsBar::ChangeInteractivity(bool on) {
    // The plain look offers no ad, so its button stays off even when the bar as a whole is
    // switched on.
    button->interactable = on && image->picture != noAdsSprite;
    canvasGroup->interactable = on;
    canvasGroup->alpha = on ? 1 : LOCKED_ALPHA;
}

void CoinsBar::SetCoinbarNoAds(bool plain) {
    // The flag is true by default, so the calls from `OnStarted` and `SetCoinbar` take effect only
    // where content turns it off.
    if (enableShopOpenInScene) return;
    image->picture = plain ? noAdsSprite : adsSprite;
    RectTransform& label = RectOf(*text);
    label.SetAnchoredPosition({label.AnchoredPosition().x, plain ? PLAIN_LABEL_Y : ADS_LABEL_Y});
    button->interactable = !plain;
    if (auto* bounce = Owner().GetComponentInChildren<UIAnimatedButton>()) bounce->SetEnabled(!plain);
}

void CoinsBar::OnTap() const {
    SoundController::PlaySound(Sounds::ButtonClick);
    if (AdServices::RewardedAdsEnabled() && PopupsManager::TryShowPopup(Popups::WatchAdGetCoins))
        AnalyticsTracker::TrackEventFirstTime("ClickedAddCoins", "Clicked Add Coins");
}

void CoinsBar::Launch(int amount, Vec2 screenPoint) {
    // Booked before the flight starts, so the amount is on record from the first moment.
    AddNotSavedCoins(amount);
    const Vec3 origin(screenPoint, 0);
    coins.push_back({Instantiate(coinTemplate, origin, &Owner()), origin, amount, Time::Now()});
}

void CoinsBar::Tick() {
    // The share of the flight that is done: 0.25 seconds after launch it is 0.5, and at 1 the coin
    // lands.
    const auto flown = [](const Coin& coin) { return float(Time::Now() - coin.launchTime) / COIN_ARRIVING_TIME; };
    // All coins fly equally long and are appended as they launch, so the front one is always the
    // next to land.
    while (!coins.empty() && flown(coins.front()) >= 1) {
        // Copied and removed before landing, because `Land` raises an event whose listeners may
        // launch more coins and so change the vector.
        const Coin oldest = coins.front();
        coins.erase(coins.begin());
        Land(oldest);
    }
    // The target is read anew each frame, so the coins follow a bar that moves.
    for (const Coin& coin : coins)
        coin.object->SetPosition(Lerp(coin.origin, barRect->Owner().Position(), flown(coin)));
}

void CoinsBar::Land(const Coin& coin) {
    coin.object->Destroy();
    // Together with the next line this moves the amount from one saved number to the other,
    // leaving their sum unchanged.
    RemoveNotSavedCoins(coin.amount);
    SetBalance(value + coin.amount);
    // Coins that land in quick succession share one sound instead of stacking it.
    if (!coinAudio || !coinAudio->IsPlaying()) coinAudio = SoundController::PlaySound(Sounds::EarnCoin);
}

}  // namespace game::inline economy
