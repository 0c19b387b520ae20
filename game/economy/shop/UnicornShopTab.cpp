/*
 * Fills a grid with one button for each kind in the catalogue and answers the taps on them.
 * Outside the tutorial a tap first tries to fetch the creature, then to buy it, and at last hints
 * at what it takes. The button vector follows the catalogue's order, and the scroll target is
 * worked out from that order and from which buttons are active. The tutorial lets a single button
 * through, and is applied again after each refresh and activation.
 */
#include "game/economy/shop/UnicornShopTab.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/portal/PortalController.h"
#include "game/economy/shop/UnicornShopButton.h"
#include "game/frame/MainConfig.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BackstageRoomController.h"
#include "game/room/toys/ToyBase.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {

namespace {

constexpr float SCROLL_TIME = 0.3f;
/// Where a fetched adult and its sparkle appear, as (y, z).
constexpr Vec2 ARRIVAL{0.5f, -3};
constexpr Vec2 ARRIVAL_EFFECT{1, -1};

void LogMissing(UnicornTypes kind) {
    Log::Error("{} not defined in shop animals dictionary!", KindKey(kind));
}

}  // namespace

void UnicornShopTab::Describe(Fields& fields) {
    ShopTab::Describe(fields);
    fields.Required("scrollRect", scrollRect);
    fields.Required("gridLayout", gridLayout);
    fields.Required("shopButtonTemplate", shopButtonTemplate);
    fields.Required("animalAppearParticles", animalAppearParticles);
}

void UnicornShopTab::Initialize() {
    // A second call leaves the grid as it is; otherwise each kind would get another button.
    if (!shopButtons.empty()) return;
    for (const UnicornSpawnData& data : KindCatalogue::Kinds()) {
        auto& button = Instantiate<UnicornShopButton>(shopButtonTemplate, &gridLayout->Owner());
        button.Owner().SetName("UnicornShopButton_" + KindKey(data.unicornType));
        // The vector has not grown yet, so its size is this button's index: 0 for the first kind,
        // 1 for the next.
        button.InitUnicornData(data, static_cast<int>(shopButtons.size()));
        Listen(button.OnClick, [this](UnicornTypes kind) { ClickUnicorn(kind); });
        shopButtons.emplace_back(button);
    }
    RefreshTab();
}

void UnicornShopTab::OnActivated() {
    ListenWhileActive(BaseAnimalBehaviour::OnUpdateTeleportStatus(), [this](UnicornTypes kind) {
        // The tutorial alone decides what can be pressed while it runs, so a change in a
        // creature's status is ignored meanwhile.
        if (UnicornShopButton* button = ButtonOf(kind); button && !isTutorialMode) button->UpdateTeleportStatus();
    });
    scrollTween.Cancel();
    SetScrollOffset(0);
    // Comes after the jump to the top, since it may scroll on to the wanted button.
    ApplyTutorial();
}

// The order matters: the height counts the active buttons, so it follows their refresh, and the
// tutorial's scroll is limited by that height, so it comes last.
void UnicornShopTab::RefreshTab() {
    for (UnicornShopButton* button : shopButtons) button->RefreshUnicornData();
    RescaleContent();
    ApplyTutorial();
}

UnicornShopButton* UnicornShopTab::ButtonOf(UnicornTypes kind) const {
    const auto found = std::ranges::find(shopButtons, kind, [](const auto& button) { return button->Kind(); });
    return found == shopButtons.end() ? nullptr : found->Get();
}

Picture UnicornShopTab::GetThumbnail(UnicornTypes kind) const {
    if (ButtonOf(kind)) return UnicornSpawnData::Of(kind).GrownUp();
    LogMissing(kind);
    return {};
}

Object* UnicornShopTab::GetVivletTransform(UnicornTypes kind) const {
    if (const UnicornShopButton* button = ButtonOf(kind)) return &button->PictureObject();
    LogMissing(kind);
    return nullptr;
}

// Goes through the catalogue in its order, so the result is the first match and not the cheapest.
// While there is a backstage room that has not been visited, it offers nothing.
Picture UnicornShopTab::TryGetAvailableEggToBuy() const {
    if (BackstageRoomController::Instance() && !BackstageRoomController::IsRoomVisited()) return {};
    for (const UnicornSpawnData& data : KindCatalogue::Kinds()) {
        if (data.CanPurchase() && !PlayerDataManager::AnimalExists(data.unicornType) && CoinsBar::CanBuy(data.price))
            return data.Egg();
    }
    return {};
}

// Taps

void UnicornShopTab::ClickUnicorn(UnicornTypes kind) {
    if (isTutorialMode) {
        // Calls a copy, because the callback may itself call SetTutorialUnicorn, which replaces
        // the stored function.
        if (const auto callback = onTutorialUnicornClick; callback && kind == tutorialUnicorn) callback();
        return;
    }
    if (TryTeleporting(kind)) return;
    const UnicornSpawnData& data = UnicornSpawnData::Of(kind);
    TryBuy(data);
    if (!AnimalController::AnimalExists(kind)) ShowPurchaseHint(data);
}

void UnicornShopTab::TryBuy(const UnicornSpawnData& data) const {
    const UnicornTypes kind = data.unicornType;
    if (PlayerDataManager::AnimalExists(kind)) return;
    // CanPurchase is asked first, so no coins go for a kind that is not for sale. With the cheat
    // on, the price is still taken when it can be, and the animal comes either way.
    const bool paid = data.CanPurchase() && CoinsBar::TrySpend(data.price, "UnicornShop");
    if (!paid && !MainConfig::ANIMAL_SPAWN_CHEAT) return;

    SavedData::SetInt("Shop" + KindKey(kind), 1);
    AnalyticsTracker::TrackEventFirstTime("PetPurchased", "Pet Purchased",
                                          std::to_string(SavedData::GetInt("AnimalId")));
    AnimalController::SpawnAnimal(kind, false, AnimalController::NEXT_FREE_SLOT, false);
    PopupsManager::CloseActivePopup();
}

bool UnicornShopTab::TryTeleporting(UnicornTypes kind) const {
    BaseAnimalBehaviour* const animal = AnimalController::FindAnimalByType(kind);
    // An animal that is found must be awake; for one that is not, the player's data must say that
    // it is grown up. On false nothing has been changed, and ClickUnicorn goes on to buying.
    if (animal ? animal->IsSleeping() : !PlayerDataManager::IsAdult(kind)) return false;

    const Vec3 centre = Camera::Main()->ViewportToWorld({0.5f, 0.5f});
    const Vec3 arrival(centre.x, ARRIVAL);
    if (animal) {
        if (animal->IsInToy() && animal->activeToy) animal->activeToy->TakeOut();
        animal->CancelJump();
        animal->SetPosition(arrival);
        animal->SetState(AnimalState::Walking);
        animal->EnableRagdoll();
    } else {
        AnimalController::TeleportAnimal(kind, BaseRoomController::GetRoomType(), arrival);
    }
    Instantiate(animalAppearParticles, Vec3(centre.x, ARRIVAL_EFFECT));
    PopupsManager::CloseActivePopup();
    return true;
}

// Parents pulse even if the player has them. For the portal only the missing adults pulse, and
// once all the keys are grown up the camera goes to the egg instead. Other kinds give just the
// click sound.
void UnicornShopTab::ShowPurchaseHint(const UnicornSpawnData& data) {
    SoundController::PlaySound(Sounds::ButtonClick);
    if (data.parents) return ShowNecessaryEggs(*data.parents, AnimalLifeTypes::Adult, true, Scroll::Glide);
    if (data.UnlockType() != UnicornUnlockType::Portal) return;

    const auto keys = KindCatalogue::PortalKeys();
    if (!std::ranges::all_of(keys, PlayerDataManager::IsAdult))
        return ShowNecessaryEggs(keys, AnimalLifeTypes::Adult, false, Scroll::Glide);
    if (!PortalController::Instance()) return;
    PopupsManager::CloseActivePopup();
    CameraMovement::SetPosition(PortalController::Instance()->EggPosition().x, true);
}

void UnicornShopTab::ShowNecessaryEggs(std::span<const UnicornTypes> kinds, AnimalLifeTypes lifeType, bool alwaysNotify,
                                       Scroll scroll) {
    bool isFirst = true;
    for (const UnicornTypes kind : kinds) {
        UnicornShopButton* const button = ButtonOf(kind);
        if (!button || (!alwaysNotify && AnimalController::AnimalExists(kind, lifeType))) continue;
        button->PlayPulsateAnimation();
        // Only the first button that pulses is scrolled to; kinds skipped above do not use up that
        // turn.
        if (std::exchange(isFirst, false)) ScrollTo(*button, scroll);
    }
}

// The tutorial

void UnicornShopTab::SetTutorialMode(bool on) {
    isTutorialMode = on;
    scrollRect->SetEnabled(!on);
    if (scrollRect->verticalScrollbar) scrollRect->verticalScrollbar->interactable = !on;
    if (on) return;
    // ApplyTutorial goes by this kind and not by the mode flag, so a kind left here would lock the
    // other buttons again at the next refresh.
    tutorialUnicorn = UnicornTypes::None;
    for (UnicornShopButton* button : shopButtons) button->SetInteractable(true);
}

void UnicornShopTab::SetTutorialUnicorn(UnicornTypes kind, std::function<void()> callback) {
    tutorialUnicorn = kind;
    onTutorialUnicornClick = std::move(callback);
    ApplyTutorial();
}

void UnicornShopTab::ApplyTutorial() {
    // The player can neither scroll nor leave, so the wanted button must be in view and alive, even a sleeper's.
    UnicornShopButton* const wanted = ButtonOf(tutorialUnicorn);
    if (!wanted) return;
    for (UnicornShopButton* button : shopButtons) button->SetInteractable(button == wanted);
    ScrollTo(*wanted, Scroll::AtOnce);
}

// Scrolling. Places are worked out from the grid's measures, so they hold before it has ever been laid out.

int UnicornShopTab::CountShown(std::span<const Handle<UnicornShopButton>> buttons) {
    return static_cast<int>(
        std::ranges::count_if(buttons, [](const auto& each) { return each->Owner().IsActiveSelf(); }));
}

// With 3 columns, 7 buttons give 2.83 and so 3 rows, 6 give 2.5 and so 2, but 9 give 3.5 and so 4.
// Three rows of 200 with gaps of 20 and padding of 10 at both ends make 660.
void UnicornShopTab::RescaleContent() {
    const GridLayout& grid = *gridLayout;
    // Halves go to the even neighbour, so an odd number of full rows is followed by an empty one.
    const float rows = std::nearbyint(float(CountShown(shopButtons)) / float(grid.columns) + 0.5f);
    RectOf(grid).SetHeight(rows * grid.cellSize.y + (rows - 1) * grid.spacing.y + grid.padding.top +
                           grid.padding.bottom);
}

void UnicornShopTab::ScrollTo(const UnicornShopButton& button, Scroll scroll) {
    const GridLayout& grid = *gridLayout;
    const RectTransform& content = RectOf(grid);
    // Needs the grid's children to be in the vector's order with nothing before them. Hidden
    // buttons take no cell: at index 7 with one hidden before it, 6 / 3 columns gives row 2.
    const int row = CountShown(std::span(shopButtons).first(button.Owner().SiblingIndex())) / grid.columns;
    // The button's row comes to the top of the list with half a gap above it: the row above, whose price buttons hang
    // into the gap below it, is then out of sight instead of cut to those buttons.
    const float rowTop = grid.padding.top + float(row) * (grid.cellSize.y + grid.spacing.y) - grid.spacing.y / 2;
    const float view = RectOf(*scrollRect).Height();
    // Cells of 200, gaps of 20 and padding of 10 put row 2 at 10 + 440 - 10 = 440; content of 660
    // in a view of 500 limits that to 160. The inner max keeps the range valid when the content is
    // shorter than the view.
    const float target = Clamp(rowTop, 0.f, std::max(0.f, content.Height() - view));

    // A glide still under way would go on overwriting the new offset.
    scrollTween.Cancel();
    if (scroll == Scroll::AtOnce) return SetScrollOffset(target);
    scrollTween = Tween::Value(Owner(), content.AnchoredPosition().y, target, SCROLL_TIME, [this](float y) {
                      SetScrollOffset(y);
                  }).Ease(Ease::InSine);
}

void UnicornShopTab::SetScrollOffset(float y) {
    // Ends what is left of a swipe, which would carry the content away from the place set here.
    scrollRect->StopMovement();
    scrollRect->content->SetAnchoredPosition({0, y});
}

}  // namespace game::inline economy
