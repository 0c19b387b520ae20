/*
 * Serves static callers from the one live room, and carries that room from its opening fade to the
 * next scene. OnStarted() lifts the cover and starts the visit's counts, and OnDestroyed() reports
 * them. Every width change passes through SetRoomWidth(), which keeps the plain widths, the
 * screen-widened widths, the walls and the backgrounds in step. Each exit passes through
 * BeginLoadingScene(), which covers the screen before LoadScene() releases assets and moves on.
 */
#include "game/frame/rooms/BaseRoomController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/fairy/FairyGirlHome.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/frame/ads/AdViewer.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/frame/rooms/Optimizer.h"
#include "game/frame/rooms/RoomNotificationsManager.h"
#include "game/frame/rooms/RoomUIManager.h"
#include "game/frame/scenery/BackgroundLoader.h"
#include "game/room/toys/ToyBase.h"
#include "game/ui/FadeController.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/popups/PopupsManager.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

namespace {

// Stays 0 until the first exit through BeginLoadingScene() writes 1; from then on
// SetTutorialMode(true) has no effect.
constexpr std::string_view TUTORIAL_KEY = "tutorialMode";

/// How far inside the room's edges the walls stand, and characters turn round.
constexpr float WALL_INSET = 1;
// One unit more than the walls' inset: in a room 20 wide on each side the walls stand at 19 and
// characters turn at 18.
constexpr float WALK_INSET = 2;
constexpr Vec2 DROP_AREA{0.5f, 0.5f};

// Held by Global and not by the room, so TutorialMode() and AddEarnedCoins() work with no room
// present.
struct State {
    bool tutorialMode = false;
    int earnedCoins = 0;
};

// For these targets BeginLoadingScene() leaves the soundtrack running.
bool KeepsRoomMusic(Scenes scene) {
    return scene == Scenes::Drawing || scene == Scenes::DressUp || scene == Scenes::HairColoring;
}

}  // namespace

RoomType BaseRoomController::GetRoomType() {
    return IsPresent() ? Instance()->roomType : RoomType::Undefined;
}

Handle<Camera> BaseRoomController::GameCamera() {
    return Camera::Main();
}

Handle<BackgroundLoader> BaseRoomController::BgLoader() {
    return IsPresent() ? Instance()->backgroundLoader : nullptr;
}

Handle<RoomUIManager> BaseRoomController::UiManager() {
    return IsPresent() ? Instance()->uiManager : nullptr;
}

Handle<Object> BaseRoomController::GameParent() {
    return IsPresent() ? Instance()->gameParent : nullptr;
}

float BaseRoomController::AnimalColliderRadius() {
    return IsPresent() ? Instance()->animalColliderRadius : 0;
}

Template BaseRoomController::TemplateStarExplode() {
    return IsPresent() ? Instance()->templateStarExplode : Template();
}

// The fallback ignores `curve`: time 0 gives 0, 0.5 gives about 0.29 and 1 gives 1.
float BaseRoomController::EvaluateByCurve(AnimationCurves curve, float time) {
    if (!IsPresent()) return 1 - std::cos(time * PI / 2);
    return Instance()->animationCurves->GetCurveByType(curve).Evaluate(time);
}

bool BaseRoomController::TutorialMode() {
    return Global<State>().tutorialMode;
}

// A request for the mode is granted only while the saved flag is 0. The answer is kept and not
// worked out again when the flag is written, so the mode lasts until the next call.
void BaseRoomController::SetTutorialMode(bool on) {
    Global<State>().tutorialMode = on && SavedData::GetInt(TUTORIAL_KEY) == 0;
}

void BaseRoomController::AddEarnedCoins(int amount) {
    Global<State>().earnedCoins += amount;
}

float BaseRoomController::RoomWidthLeft() {
    return IsPresent() ? Instance()->roomWidthLeft : 0;
}

float BaseRoomController::RoomWidthRight() {
    return IsPresent() ? Instance()->roomWidthRight : 0;
}

void BaseRoomController::ExtendRoomWidth() {
    if (IsPresent()) Instance()->AdjustRoomWidth();
}

void BaseRoomController::FitToScreen() {
    if (!IsPresent() || !Instance()->widensWithScreen) return;
    BaseRoomController& room = *Instance();
    // Starts from the plain widths, so repeated calls do not add up: 20 with a surplus of 3 gives
    // 23 each time, and 21 once the surplus falls to 1.
    room.SetRoomWidth(room.ownWidth.x, room.ownWidth.y);
    // A narrower screen brings the walls in, and whoever stood beyond them comes in too, each to a place of its own.
    if (room.leftWall && room.rightWall)
        AnimalController::BringInsideApart(room.GetLeftWallPos(), room.GetRightWallPos());
}

std::vector<Vec3> BaseRoomController::PlacesKeptClear() {
    return IsPresent() ? Instance()->GetPlacesKeptClear() : std::vector<Vec3>();
}

// Searches the scene anew on each call, so the answer follows toys that have come, gone or moved.
// A toy without a snap position adds nothing.
std::vector<Vec3> BaseRoomController::GetPlacesKeptClear() const {
    std::vector<Vec3> places;
    for (const ToyBase* toy : Object::FindComponents<ToyBase>(Search::All))
        if (toy->toySnapPosition) places.push_back(toy->toySnapPosition->Position());
    for (const FairyGirlHome* home : Object::FindComponents<FairyGirlHome>(Search::All)) places.push_back(home->Seat());
    return places;
}

// Takes the screen's surplus back out of the wall positions. With plain widths of 20, a surplus of
// 3 and walls under a parent at 0, the walls stand at -22 and 22; the surplus brings that to -19
// and 19, and a clearance of 1 leaves -18 to 18.
Vec2 BaseRoomController::LayingSpan(float clearance) {
    constexpr Vec2 UNBOUNDED{-INFINITY, INFINITY};
    if (!IsPresent()) return UNBOUNDED;
    const BaseRoomController& room = *Instance();
    if (!room.leftWall || !room.rightWall || room.WallsTakeInEggs()) return UNBOUNDED;
    // A screen wider than the least shape has the walls further out by what it sees more; the least has them nearest.
    const float left = room.GetLeftWallPos().x + (room.roomWidthLeft - room.ownWidth.x);
    const float right = room.GetRightWallPos().x - (room.roomWidthRight - room.ownWidth.y);
    return {left + clearance, right - clearance};
}

Vec3 BaseRoomController::ApplyPosRestrictions(Vec3 position) {
    if (!IsPresent()) return position;
    for (const SpawnClampPositionZ& limit : Instance()->spawnRestrictions) {
        // Both ends of the x range count as inside. Where ranges overlap the smallest maxZ wins: a
        // z of 1.2 under limits of 1 and 0.5 ends at 0.5, and a z already below them stays.
        if (position.x >= limit.minMaxX.x && position.x <= limit.minMaxX.y)
            position.z = std::min(position.z, limit.maxZ);
    }
    return position;
}

Vec2 BaseRoomController::NewDestinationForAnimal(IRoomCharacter& character) {
    return IsPresent() ? Instance()->GetDestinationForCharacter(character) : Vec2(0);
}

Object* BaseRoomController::GetCollisionObject(Vec2 position) {
    const Collider2D* const collider = Physics2D::OverlapBox(position, DROP_AREA);
    return collider ? &collider->Owner() : nullptr;
}

void BaseRoomController::SetDraggingObject(Object& target) {
    if (IsPresent()) Instance()->draggingObject = target;
}

void BaseRoomController::RemoveDraggingObject() {
    if (IsPresent()) Instance()->draggingObject = nullptr;
}

Handle<Object> BaseRoomController::GetDraggingObject() {
    return IsPresent() ? Instance()->draggingObject : nullptr;
}

// The zero vector also stands for no drag, so ask IsDraggingObject() first where the two must be
// told apart.
Vec3 BaseRoomController::GetDraggingObjectPos() {
    return IsDraggingObject() ? GetDraggingObject()->Position() : Vec3(0);
}

void BaseRoomController::TryInteractWithReleasedAnimal(BaseAnimalBehaviour& animal, const OrvaTouch& touch) {
    if (!IsPresent() || !animal.CanInteract()) return;
    // With its collider on, the creature could itself be found by a lookup at the drop point, such
    // as GetCollisionObject(). The animal must still exist when OnAnimalRelease() returns, as its
    // collider is switched back on through the same reference.
    animal.touchableCollider->SetEnabled(false);
    Instance()->OnAnimalRelease(animal, touch);
    animal.touchableCollider->SetEnabled(true);
}

void BaseRoomController::ActivateUI(float showTime) {
    if (const auto hud = UiManager()) hud->Show(showTime);
    RoomNotificationsManager::TryShowNotifications();
}

// Without a HUD this returns before it reaches the notifications, whereas ActivateUI() tries them
// either way.
void BaseRoomController::DeactivateUI(bool hideUI, float hideTime) {
    const auto hud = UiManager();
    if (!hud) return;
    hud->ResetDraggableItems();
    if (!hideUI) return;
    RoomNotificationsManager::TryHideNotifications();
    hud->Hide(hideTime);
}

void BaseRoomController::ActivateMilkBottleUI() {
    if (const auto hud = UiManager()) hud->ActivateMilkBottle();
}

void BaseRoomController::ChangeScene(Scenes target, bool showInterstitial) {
    if (IsPresent()) Instance()->BeginLoadingScene(target, showInterstitial);
}

// EvaluateByCurve() relies on the curves being there, while SetRoomWidth() copes with a room that
// has no walls or backgrounds. The widths are not read here: they stand at 20 until SetRoomWidth()
// is called.
void BaseRoomController::Describe(Fields& fields) {
    fields.Required("roomType", roomType);
    fields.Required("animationCurves", animationCurves);
    fields.Optional("backgroundLoader", backgroundLoader);
    fields.Optional("leftWall", leftWall);
    fields.Optional("rightWall", rightWall);
    fields.Optional("spawnRestrictions", spawnRestrictions);
    fields.Optional("gameParent", gameParent);
    fields.Optional("animalColliderRadius", animalColliderRadius);
    fields.Optional("templateStarExplode", templateStarExplode);
    fields.Optional("uiManager", uiManager);
    fields.Optional("widensWithScreen", widensWithScreen);
    fields.Method("OnShopClick", [this] { OnShopClick(); });
}

void BaseRoomController::OnActivated() {
    if (!uiManager) return;
    ListenWhileActive(uiManager->OnShopButtonClick(), [this] { OnShopClick(); });
    ListenWhileActive(uiManager->OnGamesButtonClick(), [this] { OnGamesClick(); });
    ListenWhileActive(uiManager->OnBackButtonClick(), [this] { Back(); });
}

void BaseRoomController::OnStarted() {
    // The flag turns true in the fade's callback, so Back() does nothing while the room is still
    // being uncovered.
    FadeController::FadeOut([this] { inGame = true; });
    // The total lives outside the room, so without this the last visit's coins would be reported
    // again.
    Global<State>().earnedCoins = 0;
    startTime = Time::Now();
}

void BaseRoomController::OnDestroyed() {
    // A room destroyed before it started still has a startTime of 0, and would report the whole
    // clock as time spent.
    if (IsInstance() && HasStarted()) {
        AnalyticsTracker::RegisterCPM(ActiveScene(), Global<State>().earnedCoins);
        AnalyticsTracker::RegisterTimeSpentInScene(ActiveScene(), static_cast<int>(Time::Now() - startTime));
    }
    PrivateSingleton::OnDestroyed();
}

void BaseRoomController::OnShopClick() {
    SoundController::PlaySound(Sounds::ButtonClick);
    auto* const shop = PopupsManager::TryShowPopup<ShopPopup>(Popups::Shop);
    // When no popup comes up the click ends here: no visit is tracked, and dragged items are left
    // as they are.
    if (!shop) return Log::Error("Shop controller not found!");
    shop->HandleShopOpened();
    shop->RefreshShop();
    AnalyticsTracker::TrackSceneVisit("Shop");
    AnalyticsTracker::TrackEventFirstTime("OpenedShop", "Opened Shop");
    uiManager->ResetDraggableItems();
}

void BaseRoomController::OnGamesClick() {
    SoundController::PlaySound(Sounds::ButtonClick);
    PopupsManager::ShowPopup(Popups::Games);
    AnalyticsTracker::TrackSceneVisit("Games List");
    uiManager->ResetDraggableItems();
}

void BaseRoomController::Back() {
    // BeginLoadingScene() clears the flag at once, so a second press during the closing fade
    // cannot start another load.
    if (!inGame) return;
    SoundController::PlaySound(Sounds::ButtonExit);
    BeginLoadingScene(GoBackToScene());
}

// With both widths at 20, x falls between -18 and 18. The two widths must add up to at least 4, or
// the range turns inside out.
Vec2 BaseRoomController::GetDestinationForCharacter(IRoomCharacter&) {
    const float x = Random::Range(WALK_INSET - roomWidthLeft, roomWidthRight - WALK_INSET);
    return {x, Random::Range(WALK_DEPTHS)};
}

// Padding goes on each side: contents reaching 14 and 9 with a padding of 6 give widths of 20 and
// 15. The result replaces the old widths, so the room can shrink as well as grow.
void BaseRoomController::AdjustRoomWidth() {
    const Vec2 width = GetRoomWidth() + RoomPadding();
    SetRoomWidth(width.x, width.y);
}

// The full surplus is added at each end: 20 with 3 beyond gives 23, and the left wall goes to a
// local x of -22. Plain and widened widths must change together, because LayingSpan() reads their
// difference as the surplus.
void BaseRoomController::SetRoomWidth(float left, float right) {
    ownWidth = {left, right};
    const auto camera = CameraMovement::Instance();
    const float beyond = widensWithScreen && camera ? camera->WidthBeyondLeast() : 0;
    roomWidthLeft = left + beyond;
    roomWidthRight = right + beyond;
    if (leftWall) leftWall->SetLocalX(WALL_INSET - roomWidthLeft);
    if (rightWall) rightWall->SetLocalX(roomWidthRight - WALL_INSET);
    // Takes x coordinates and not widths, hence the minus sign on the left.
    if (backgroundLoader) backgroundLoader->CheckForLoad(-roomWidthLeft, roomWidthRight);
}

void BaseRoomController::BeginLoadingScene(Scenes scene, bool showInterstitial) {
    inGame = false;
    // Any type but Arcade, Undefined included, is noted as the main room.
    TempDataManager::Get().lastRoom = roomType == RoomType::Arcade ? Scenes::ArcadeRoom : Scenes::Room;
    // On the way to this one scene neither the time of last play nor the music is touched.
    if (scene != Scenes::OrvantaIntro) {
        if (CountsAsPlay()) PlayerDataManager::SetLastTime(WallClock::Now());
        if (!KeepsRoomMusic(scene)) MusicController::PlaySoundtrack(Track::None);
    }
    // The callback uses `this`, so the room has to live until the fade is done. Unloading waits
    // for it because pictures would otherwise vanish in plain view.
    FadeController::FadeIn([=, this] {
        Start(LoadScene(scene, showInterstitial));
        if (SavedData::GetInt(TUTORIAL_KEY) == 0) SavedData::SetInt(TUTORIAL_KEY, 1);
    });
}

// Scenery effects and large pictures go first, so that their memory is free before an ad or the
// next scene needs it.
Task BaseRoomController::LoadScene(Scenes scene, bool showInterstitial) {
    EnvironmentEffectController::UnloadAssets();
    co_await Optimizer::UnloadAssets();
    if (showInterstitial) {
        // The qualified name picks the free function; a plain LoadScene would find this member.
        // The callback holds only a copy of the scene, so it does not depend on the room or on
        // this coroutine.
        AdViewer::PlayAdInterstitial([scene] { frame::LoadScene(scene); }, EnumName(ActiveScene()), EnumName(scene));
    } else {
        frame::LoadScene(scene);
    }
}

}  // namespace game::inline frame
