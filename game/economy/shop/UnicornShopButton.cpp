/*
 * Draws one creature's card in the shop and keeps it in step with progress and coins.
 * InitUnicornData has to come first, because RefreshUnicornData reads price, key and unlock source
 * from what it stores. A refresh settles who owns the creature, then sets its picture, source,
 * price and availability in turn. Between refreshes a new balance reaches ShowPrice alone.
 * Pressing the card or its price buys nothing here: it raises OnClick with the kind for whoever
 * listens.
 */
#include "game/economy/shop/UnicornShopButton.h"

#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/activities/NameTagUI.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/matching/Machine.h"
#include "game/economy/shop/UIHintBubble.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/World.h"
#include "game/room/toys/ToyBase.h"
#include "game/ui/lerps/LerpScale.h"

namespace game::inline economy {

namespace {

constexpr float FADED_ALPHA = 0.5f;
constexpr float FADED_KEY_ALPHA = 0.3f;

constexpr float PULSE_TIME = 0.2f;
constexpr float PULSE_SCALE = 1.15f;
constexpr int PULSE_COUNT = 3;
constexpr float PRICE_PULSE_SPEED = 2.8f;
constexpr float PRICE_PULSE_GROWTH = 0.2f;

/// Whether something has hold of it that must not be interrupted.
bool IsBusy(const BaseAnimalBehaviour& animal) {
    if (animal.IsInToy() && animal.activeToy && animal.activeToy->toy_type == ToyType::ChristmasMachine) return true;
    // Without a world or a machine this check is skipped, and the creature's own state decides.
    const Handle<World> world = World::Instance();
    if (world && world->machine && world->machine->IsInAWorkingMachine(animal.Kind())) return true;
    return animal.IsIn({AnimalState::TeleportingToRoom, AnimalState::InteractingWithFairy});
}

}  // namespace

void KeyMarker::Describe(Fields& fields) {
    fields.Required("keyImage", keyImage);
    fields.Required("keys", keys);
}

void KeyMarker::OnActivated() {
    Tween::Scale(Owner(), 1.1f, 1.5f).PingPong();
}

void KeyMarker::OnDeactivated() {
    // The endless tween has to go first, or it would overwrite the restored scale.
    Tween::CancelAll(Owner());
    Owner().SetLocalScale(1);
}

void KeyMarker::SetKeyType(KeyType type) {
    // A key type with no picture in the content clears the image.
    keyImage->picture = keys.contains(type) ? keys.at(type) : Picture();
}

void UnicornShopButton::Colour::Describe(Fields& fields) {
    fields.Required("card", card);
    fields.Required("window", window);
}

void UnicornShopButton::PriceLook::Describe(Fields& fields) {
    fields.Required("plate", plate);
    fields.Required("ink", ink);
    fields.Optional("coinAlpha", coinAlpha);
}

void UnicornShopButton::BackLook::Describe(Fields& fields) {
    fields.Optional("grey", grey);
    fields.Optional("alpha", alpha);
    fields.Optional("scale", scale);
    fields.Optional("face", face);
}

void UnicornShopButton::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("priceButton", priceButton);
    fields.Required("image", image);
    fields.Required("card", card);
    fields.Required("window", window);
    fields.Required("colours", colours);
    fields.Required("priceLerpScale", priceLerpScale);
    fields.Required("priceLabel", priceLabel);
    fields.Required("pricePlate", pricePlate);
    fields.Required("priceCoin", priceCoin);
    fields.Required("payable", payable);
    fields.Required("notYet", notYet);
    fields.Required("keyMarker", keyMarker);
    fields.Required("nameTag", nameTag);
    fields.Required("group", group);
    fields.Required("setBack", backLook);
    fields.Required("sourceImage", sourceImage);
    fields.Required("parentImages", parentImages);
    fields.Required("sourceIcons", sourceIcons);
    fields.Required("ownedIcon", ownedIcon);
    fields.Required("sleepParticlesTemplate", sleepParticlesTemplate);
    fields.Required("particlesParent", particlesParent);
    fields.Optional("hintBubbleTemplate", hintBubbleTemplate);
    fields.Required("hintBubblePivot", hintBubblePivot);
}

void UnicornShopButton::OnCreated() {
    // The price look depends on the balance only while the creature is for sale.
    Listen(CoinsBar::OnCoinsCountChanged(), [this](int) {
        if (buyable) ShowPrice();
    });
    // A press on the price only reports the kind; a press on the card also opens or closes the
    // hint bubble.
    Listen(priceButton->OnClick, [this] { OnClick.Raise(Kind()); });
    Listen(button->OnClick, [this] {
        OnClick.Raise(Kind());
        ToggleHintBubble();
    });
}

void UnicornShopButton::InitUnicornData(const UnicornSpawnData& kind, int place) {
    unicornData = kind;
    // Colours repeat along the shop: with four of them, place 5 takes the one at index 1. The list
    // must not be empty.
    const Colour& colour = colours.at(place % colours.size());
    card->picture = colour.card;
    window->picture = colour.window;
    keyMarker->SetKeyType(kind.keyType);
    priceLabel->SetText(std::to_string(kind.price));
    nameTag->InitTag(Kind());
}

void UnicornShopButton::RefreshUnicornData() {
    const AnimalLifeTypes stage = PlayerDataManager::GetAnimalLifeType(Kind());
    const bool owned = stage != AnimalLifeTypes::Null;
    const bool isAdult = stage == AnimalLifeTypes::Adult;
    buyable = unicornData.CanPurchase() && !owned;
    const UnicornUnlockType source = unicornData.UnlockType();
    const bool isSurprise = source == UnicornUnlockType::DailyBonus || source == UnicornUnlockType::ArcadeRoom;

    // The creature may have been won since the bubble opened, and the hint would then be out of
    // date.
    if (currentHintBubble) currentHintBubble->TryDisappear();
    // Creatures from the daily bonus or the arcade room have no card until they are owned.
    Owner().SetActive(owned || !isSurprise);
    keyMarker->Owner().SetActive(unicornData.keyType != KeyType::None && !isAdult);
    ShowCreature(isAdult);
    ShowSource(owned);

    priceButton->Owner().SetActive(buyable && button->interactable);
    // Forgetting the last look makes ShowPrice paint again even if the answer is the same, which
    // restarts a pulse that was ended while the creature was not for sale.
    showsPayable.reset();
    if (buyable) {
        ShowPrice();
    } else {
        priceLerpScale->EndLerp();
        priceLerpScale->Owner().SetLocalScale(1);
    }

    // The button keeps its present state here. UpdateTeleportStatus comes after, as it overrides
    // this for creatures that are owned, asleep or busy.
    ShowAvailability(buyable || owned ? 1 : FADED_ALPHA, button->interactable);
    UpdateTeleportStatus();
}

void UnicornShopButton::ShowPrice() {
    const bool canPay = CoinsBar::CanBuy(unicornData.price);
    // An empty showsPayable equals neither answer, so the first call always paints. After that,
    // coins that don't change what the player can afford leave the pulse running undisturbed.
    if (showsPayable == canPay) return;
    showsPayable = canPay;
    const PriceLook& look = canPay ? payable : notYet;
    pricePlate->picture = look.plate;
    priceCoin->SetAlpha(look.coinAlpha);
    priceLabel->style.outlineColor = look.ink;
    if (canPay) {
        priceLerpScale->StartCustomLerp(LerpState::Lerp, PRICE_PULSE_SPEED, 0, PRICE_PULSE_GROWTH, 0);
    } else {
        priceLerpScale->EndLerp();
        // Ending the pulse may leave the price partly grown, so the size is put back.
        priceLerpScale->Owner().SetLocalScale(1);
    }
}

void UnicornShopButton::ShowCreature(bool isAdult) {
    image->picture = isAdult ? unicornData.GrownUp() : unicornData.Egg();
    // Size and place are set for adults only; an egg keeps what the image already has.
    if (!isAdult) return;
    const bool isTall = AnimalData::GetUnicornCategoryFromUnicornType(Kind()) == UnicornCategory::Tall;
    RectOf(*image).SetSize(Vec2(isTall ? 270 : 300));
    RectOf(*image).SetAnchoredPosition({0, isTall ? 15 : 30});
}

void UnicornShopButton::ShowSource(bool owned) {
    const auto icon = sourceIcons.find(unicornData.UnlockType());
    // Ownership comes before the source. A source without an icon gives an empty picture, and the
    // line below then hides the image.
    sourceImage->picture = owned ? ownedIcon : icon == sourceIcons.end() ? Picture() : icon->second;
    sourceImage->Owner().SetActive(bool(sourceImage->picture));

    const bool showsParents = unicornData.parents && !owned;
    for (size_t i = 0; i < parentImages.size(); ++i) {
        parentImages[i]->Owner().SetActive(showsParents);
        if (!showsParents) continue;
        // Each image reads the parent at its own index, so a kind with parents needs at least as
        // many as there are images.
        const UnicornSpawnData& parent = UnicornSpawnData::Of(unicornData.parents->at(i));
        // A parent the player has not raised to adulthood is shown as an egg.
        const bool isAdult = PlayerDataManager::IsAdult(parent.unicornType);
        parentImages[i]->picture = isAdult ? parent.GrownUp() : parent.Egg();
    }
}

void UnicornShopButton::UpdateTeleportStatus() {
    const bool asleep = PlayerDataManager::IsVivletAsleep(Kind());
    // The particles are made the first time the creature sleeps, and after that only switched on
    // and off.
    if (asleep && !currentSleepParticles)
        currentSleepParticles = Instantiate(sleepParticlesTemplate, particlesParent.Get());
    if (currentSleepParticles) currentSleepParticles->SetActive(asleep);

    const BaseAnimalBehaviour* const animal = AnimalController::FindAnimalByType(Kind());
    const AnimalLifeTypes stage = PlayerDataManager::GetAnimalLifeType(Kind());
    // Being asleep or busy outweighs ownership. Otherwise an owned creature is shown in full, but
    // an egg or newborn can't be pressed; one not owned keeps what RefreshUnicornData gave it.
    if (asleep || (animal && IsBusy(*animal))) {
        ShowAvailability(FADED_ALPHA, false);
    } else if (stage != AnimalLifeTypes::Null) {
        ShowAvailability(1, !IsEggOrNewborn(stage));
    }
}

void UnicornShopButton::ShowAvailability(float alpha, bool interactable) {
    // Remembered so that PlayPulsateAnimation can return to it after cutting off an earlier pulse.
    iconAlpha = alpha;
    image->SetAlpha(alpha);
    button->interactable = interactable;
}

// Sets the whole card back or brings it forward, apart from the picture's own alpha, which belongs
// to ShowAvailability.
void UnicornShopButton::SetInteractable(bool on) {
    button->interactable = on;
    keyMarker->SetAlpha(on ? 1 : FADED_KEY_ALPHA);
    group->grey = on ? 0 : backLook.grey;
    group->alpha = on ? 1 : backLook.alpha;
    card->color = on ? Color{1, 1, 1, 1} : backLook.face;
    Owner().SetLocalScale(on ? 1 : backLook.scale);
}

void UnicornShopButton::PlayPulsateAnimation() {
    // A pulse started during another would take a half-grown picture as its resting state, so the
    // old one is cancelled and its start values restored. A faded picture swings between 0.5 and
    // 1; one at full alpha only changes size.
    Tween::CancelAll(PictureObject());
    image->SetAlpha(iconAlpha);
    PictureObject().SetLocalScale(1);
    Tween::Alpha(*image, 1, PULSE_TIME).PingPong(PULSE_COUNT);
    Tween::Scale(PictureObject(), PULSE_SCALE, PULSE_TIME).Ease(Ease::OutQuad).PingPong(PULSE_COUNT);
}

void UnicornShopButton::ToggleHintBubble() {
    // The hint is for creatures won at basketball that the player doesn't have yet.
    if (unicornData.UnlockType() != UnicornUnlockType::Basketball || PlayerDataManager::AnimalExists(Kind())) return;
    if (!hintBubbleTemplate || !UIHintBubble::LeadsSomewhere(BubbleHintType::Basketball)) return;
    if (!currentHintBubble) currentHintBubble = Instantiate<UIHintBubble>(hintBubbleTemplate, hintBubblePivot.Get());
    // TryDisappear returns false when the bubble was not up, so one press opens it and the next
    // closes it.
    if (!currentHintBubble->TryDisappear()) currentHintBubble->Appear(BubbleHintType::Basketball);
}

}  // namespace game::inline economy
