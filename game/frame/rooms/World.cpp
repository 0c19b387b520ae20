/*
 * Runs both the title screen and the main room, with introScene() choosing between the two. On the
 * title, StartGame() notes the first press, may show the daily bonus, and then loads the room's
 * scene. There OnStarted() leads through GameStarted() to LoadData(), which must fill the roster
 * and the gift list before the later steps look into them. Tick() then keeps the saved time and
 * the food box up to date. The exit time that OnAppQuit() saves decides at a later start whether a
 * box of coins is due.
 */
#include "game/frame/rooms/World.h"

#include <fmt/format.h>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "game/creatures/IRoomCharacter.h"
#include "game/creatures/fairy/FairySceneController.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/creatures/roster/AnimalSelection.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/gifts/DailyBonusController.h"
#include "game/economy/portal/PortalBox.h"
#include "game/economy/portal/PortalController.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/colliders/ScaleByZ.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/RoomNotificationsManager.h"
#include "game/frame/rooms/RoomUIManager.h"
#include "game/frame/scenery/WorldCoin.h"
#include "game/frame/startup/CrossPromoLoader.h"
#include "game/frame/startup/TitleButtons.h"
#include "game/room/arcade/doors/ArcadeRoomEntrance.h"
#include "game/room/display/ItemsDisplay.h"
#include "game/room/toys/loose/ToyBall.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

namespace {

constexpr std::string_view FIRST_TIME_KEY = "FirstTimeIntro";
constexpr std::string_view GAMES_KEY = "GamesUnlocked";
// Unix seconds in UTC, written on quitting and compared by TryCreateCoinRewardGift().
constexpr std::string_view EXIT_TIME_KEY = "appExitTime";
// Text in PlayerDataManager's pattern, written about once a second during play. It is separate
// from the exit time and takes no part in the coin reward.
constexpr std::string_view LAST_TIME_KEY = "LastTime";

/// From the leftmost to the rightmost x that the room has even when it is empty.
constexpr Vec2 LEAST_SPAN{-12, 11};
constexpr int PICTURE_COUNT = 4;

int UnixNow() {
    return static_cast<int>(WallClock::UtcNow().ToUnixSeconds());
}

}  // namespace

Handle<World> World::Instance() {
    // The cast gives null when the current controller is of another class, so callers that may run
    // in other scenes have to test the result.
    return dynamic_cast<World*>(BaseRoomController::Instance().Get());
}

bool World::introScene() {
    return ActiveScene() == Scenes::Intro;
}

bool World::FirstTimeIntroScreen() {
    return SavedData::GetInt(FIRST_TIME_KEY) == 0;
}

bool World::ObjectIsInCameraView(const Object& object) {
    if (!Camera::Main()) return false;
    const Rect view = Camera::Main()->ViewBounds();
    // Height plays no part, and neither does the object's own width: one whose position is just
    // past the edge counts as out of view even if part of it still shows.
    return object.Position().x >= view.min.x && object.Position().x <= view.max.x;
}

Object* World::GetOverlapBoxObj(const Object& element) {
    if (!Instance()) return nullptr;
    // The element's position is taken as a screen point and brought into the world, while its
    // local scale serves unconverted as the size of the box.
    const Vec2 point = Instance()->gameCamera->ScreenToWorld(element.Position());
    const Collider2D* const collider = Physics2D::OverlapBox(point, element.LocalScale());
    return collider ? &collider->Owner() : nullptr;
}

void World::UnlockGames() {
    SavedData::SetInt(GAMES_KEY, 1);
    // Under another controller only the flag is saved, and LoadData() shows the button from it
    // when the room next opens.
    if (Instance()) Instance()->uiGames->SetActive(true);
}

void World::ClearData() {
    SavedData::Clear();
    Preferences::DeleteAll();
    // Removes Picture0.png to Picture3.png, which are files of their own and so are not covered by
    // the two calls above.
    for (int index = 0; index < PICTURE_COUNT; ++index)
        Files::Remove(DataFolder::File(fmt::format("Picture{}.png", index)));
}

void World::Describe(Fields& fields) {
    BaseRoomController::Describe(fields);
    fields.Required("gameCamera", gameCamera);
    fields.Optional("itemsDisplay", itemsDisplay);
    fields.Optional("templateGiftCoins", templateGiftCoins);
    fields.Optional("templateMatchingMachine", templateMatchingMachine);
    fields.Optional("uiGames", uiGames);
    fields.Optional("coin", coin);
    fields.Optional("arcadeEntrance", arcadeEntrance);
    fields.Optional("poofFX", poofFX);
    fields.Optional("toyInteractFX", toyInteractFX);
    fields.Optional("matchingMachinePosition", matchingMachinePosition);
    fields.Optional("maxGiftY", maxGiftY);
    fields.Method("StartGame", [this] { StartGame(); });
}

void World::OnStarted() {
    if (introScene()) {
        MusicController::PlaySoundtrack(Track::Intro);
        CrossPromoLoader::ShowPromoPanel(true);
        AnalyticsTracker::TrackSceneVisit("Start");
        AnalyticsTracker::TrackPrevSessionAvgSnowGlobeUse();
    } else {
        MusicController::PlaySoundtrack(Track::MainRoom);
        GameStarted();
    }
    ScaleByZ::ResetOffsets();
    // The base class starts last, when the room's creatures, machines and gifts have already been
    // loaded.
    BaseRoomController::OnStarted();
}

void World::Tick() {
    TitleButtons::ApplyMusicSetting();
    // The title screen stops here, so what follows may count on the room's own objects.
    if (introScene()) return;
    if (InGame()) SaveTimeEverySecond();
    TryOfferMatchingMachine();
    uiManager->ActivateFoodBox();
}

void World::OnAppQuit() {
    SavedData::SetInt(EXIT_TIME_KEY, UnixNow());
    SavedData::Save();
}

void World::OnDestroyed() {
    if (!introScene()) SetTutorialMode(false);
    BaseRoomController::OnDestroyed();
}

void World::StartGame() {
    SavedData::SetInt(FIRST_TIME_KEY, 1);
    SetTutorialMode(true);
    SoundController::PlaySound(Sounds::ButtonClick);
    if (DailyBonusController::IsDailyBonusAvailable()) {
        // The panel receives the transition as a callback, so the room's scene begins to load only
        // when the panel calls it.
        DailyBonusController::ShowPanel([this] { ContinueGameTransition(); });
    } else {
        ContinueGameTransition();
    }
}

void World::ContinueGameTransition() {
    BeginLoadingScene(Scenes::Room);
}

void World::GameStarted() {
    CrossPromoLoader::HidePromoPanel(false);
    // This has to come first: the tutorial asks which animals exist, and the coin reward searches
    // the loaded gift list.
    LoadData();
    TryStartTutorial();
    TryCreateCoinRewardGift();
    AnimalController::CheckForEggsTimerDecrease();
    AnalyticsTracker::TrackSceneVisit("Room");
    RoomNotificationsManager::TryShowNotifications();
    EnvironmentEffectController::Init();
}

// The order matters. The display is set up before LoadGifts() looks for places in it, and the
// gifts stand before ExtendRoom() measures them. The animals are fitted between the walls only
// once the walls have their final places, and the camera comes last because it may open on a
// gift's box.
void World::LoadData() {
    AnimalController::Instance()->Initialize();
    ActivateMilkBottleUI();
    itemsDisplay->Init();
    LoadMachines();
    LoadGifts();
    uiGames->SetActive(SavedData::GetInt(GAMES_KEY) == 1);
    ExtendRoom();
    PlayerDataManager::SetLastTime(WallClock::Now());
    AnimalController::AdjustAnimalPosBasedOnRoomBoundaries(GetLeftWallPos(), GetRightWallPos());
    AnimalSelection::ClearSelectedAnimal();
    PlaceCamera();
}

void World::TryStartTutorial() {
    const UnicornTypes first = KindCatalogue::KindFrom(UnicornUnlockType::Start);
    // A player who already has the starting kind gets nothing, so this can run each time the room
    // opens.
    if (!PlayerDataManager::AnimalExists(first))
        AnimalController::SpawnAnimal(first, true, AnimalController::NEXT_FREE_SLOT, false);
}

void World::PlaceCamera() {
    const Scenes from = TempDataManager::Get().lastRoom;
    if (from == Scenes::ArcadeRoom) return SetCameraX(arcadeEntrance->Owner().Position().x, true);
    // The basketball's rewards place the view.
    if (from == Scenes::Basketball) return;

    // The colouring leaves no new painting here, so the room opens on its first view, as it does after any other
    // scene that leaves nothing new in it.
    const auto& gifts = listGifts.list;
    // CreateGift() appends its records, so the search runs from the back and the first hit is the
    // newest. Records that LoadGifts() left without a box are passed over, as there is nothing to
    // look at.
    const auto newest = std::find_if(gifts.rbegin(), gifts.rend(), [](const GiftData& gift) { return gift.box.Get(); });
    if (from != Scenes::Drawing && newest != gifts.rend()) return SetCameraX(newest->box->Position().x, true);
    if (const auto camera = CameraMovement::Instance()) camera->OpenFramed();
}

void World::SetCameraX(float x, bool clamp) {
    // Both unlock sequences move the view themselves, so a request made meanwhile is dropped and
    // not kept for later.
    if (PortalBox::IsPortalBoxUnlockSequenceActive()) return;
    if (ArcadeRoomEntrance::IsArcadeEntranceUnlockSequenceActive()) return;
    CameraMovement::SetPosition(x, clamp);
}

void World::SaveTimeEverySecond() {
    saveTimeTimer -= Time::Delta();
    if (saveTimeTimer > 0) return;
    // The timer is set back to a full second and the overshoot is dropped, so saves come slightly
    // more than a second apart.
    saveTimeTimer = 1;
    SavedData::SetString(LAST_TIME_KEY, WallClock::Now().Format(PlayerDataManager::LAST_TIME_PATTERN));
}

void World::TryCreateCoinRewardGift() {
    const auto holdsCoins = [](const GiftData& gift) { return gift.box && gift.type == GiftboxType::Coins; };
    // Restores the flag from a coin box that was loaded with the room, so that the check below
    // does not add a second one.
    if (std::ranges::any_of(listGifts.list, holdsCoins)) GiftList::SetCoinGiftActive(true);

    const int now = UnixNow();
    // Without a saved exit time the default makes the absence 0, so a first start earns nothing.
    // The subtraction is done in 64 bits so that no saved value can overflow it. An absence of
    // exactly 3600 seconds is enough, and a clock that was set back gives a negative one, which is
    // not.
    const int64_t absence = int64_t{now} - SavedData::GetInt(EXIT_TIME_KEY, now);
    if (absence < COIN_REWARD_AFTER_TIME || GiftList::CoinGiftActive()) return;
    CreateGift(GiftboxType::Coins);
    // The room's scene can open many times before the app quits. Moving the exit time to now keeps
    // the same absence from being paid again.
    SavedData::SetInt(EXIT_TIME_KEY, now);
}

void World::SpawnCoins(int count, Vec3 position) {
    for (int i = 0; i < count; ++i) {
        // Coins start between half a unit and one unit above the point, and up to half a unit to
        // either side in x and z.
        const Vec3 offset{Random::Range(-0.5f, 0.5f), Random::Range(0.5f, 1.f), Random::Range(-0.5f, 0.5f)};
        Instantiate<WorldCoin>(coin, position + offset, gameParent.Get()).InitCoin(1);
    }
}

void World::SpawnStarParticles(Vec3 position) {
    // The sound below plays even when there is no template for the stars.
    if (const Template stars = TemplateStarExplode()) Instantiate(stars, position - Vec3(0, 0, 1));
    SoundController::PlaySound(Sounds::BoxOpen);
}

void World::ExtendRoomWidth(float x) {
    // The room is first fitted to its contents, and the result is then only widened. Both widths
    // are distances from x 0: with a padding of 2, an x of -14 asks for 16 on the left and -12 on
    // the right, so the right side stays as it was.
    ExtendRoom();
    SetRoomWidth(std::max(OwnWidth().x, RoomPadding() - x), std::max(OwnWidth().y, x + RoomPadding()));
}

Vec2 World::GetDestinationForCharacter(IRoomCharacter& character) {
    const bool isAdult = character.GetRoomCharacterType() == RoomCharacterType::Animal;
    if (!isAdult || !ball || !ball->Attracts(character.Position()))
        return BaseRoomController::GetDestinationForCharacter(character);
    // The second component is a depth, not a height.
    return {ball->Owner().Position().x, ball->Owner().Position().z};
}

Vec2 World::GetRoomWidth() {
    Vec2 span = LEAST_SPAN;
    // In each pair x is the left end and y the right end. The span can only grow, so it never gets
    // narrower than LEAST_SPAN.
    const auto include = [&](Vec2 minMax) { span = {std::min(span.x, minMax.x), std::max(span.y, minMax.y)}; };
    include(AnimalController::GetBabyAnimalsMinMax());
    if (itemsDisplay) include(itemsDisplay->GetMinMax());
    for (const GiftData& gift : listGifts.list) {
        // The recorded x and the box's own can differ, as LoadGifts() may set a box beside a
        // display item without changing the record, so both are counted. A record without a box
        // still takes up room.
        include(Vec2(gift.x));
        if (gift.box) include(Vec2(gift.box->Position().x));
    }
    if (arcadeEntrance) include(arcadeEntrance->Owner().Position().x + Vec2(-1, 1));
    include(FairySceneController::HomesMinMax());
    if (const auto portal = PortalController::Instance()) include(portal->GetMinMaxPosition());
    // The left end is at most -12 and the right end at least 11, so the absolute values are the
    // distances from x 0 to either side. An empty room gives 12 and 11.
    return glm::abs(span);
}

}  // namespace game::inline frame
