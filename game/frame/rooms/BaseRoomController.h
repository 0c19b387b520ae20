#pragma once

#include <vector>
#include "engine/content/Template.h"
#include "game/frame/RoomType.h"
#include "game/frame/Scenes.h"
#include "game/frame/Singleton.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/ui/AnimationCurves.h"

namespace engine::inline render {
class Camera;
}

namespace game::inline creatures {
class BaseAnimalBehaviour;
class IRoomCharacter;
}  // namespace game::inline creatures

namespace game::inline frame {

class BackgroundLoader;
class OrvaTouch;
class RoomUIManager;

/// What the rooms have in common: walls, HUD and the way out to another scene. Without a room the static calls do
/// nothing and give a neutral answer.
class BaseRoomController : public PrivateSingleton<BaseRoomController> {
public:
    static bool IsPresent() { return Instance() != nullptr; }
    static RoomType GetRoomType();
    /// The main camera, also without a room.
    static Handle<Camera> GameCamera();
    static Handle<BackgroundLoader> BgLoader();
    static Handle<RoomUIManager> UiManager();
    /// The parent of all that is made in the room.
    static Handle<Object> GameParent();
    static float AnimalColliderRadius();
    static Template TemplateStarExplode();
    /// Without a room, a sine ease-in.
    static float EvaluateByCurve(AnimationCurves curve, float time);
    /// Holds from the very first Play to the end of that visit to the main room.
    static bool TutorialMode();
    /// Counts towards this visit's analytics.
    static void AddEarnedCoins(int amount);

    // Space

    /// How far the room reaches from x = 0; both are positive.
    static float RoomWidthLeft();
    static float RoomWidthRight();
    /// Fits the room to what now stands in it.
    static void ExtendRoomWidth();
    /// Fits the room's ends to the screen's new shape; see `widensWithScreen`.
    static void FitToScreen();
    /// The lowest and highest x at which an egg may be laid and stand `clearance` or more inside the walls at every
    /// shape of the screen. Unbounded without a room, and in a room whose walls move out to take in its eggs.
    static Vec2 LayingSpan(float clearance);
    /// Brings a position forward to the greatest depth that is allowed at its x.
    static Vec3 ApplyPosRestrictions(Vec3 position);
    /// The depths that characters walk between, from the front.
    static constexpr Vec2 WALK_DEPTHS{-2, 1.5f};
    /// Spots on the floor where no creature should be set down: the seats of the toys, the fairy's homes and whatever
    /// else the room is about to use. Empty without a room.
    static std::vector<Vec3> PlacesKeptClear();
    /// Where a character should walk next, as x and depth.
    static Vec2 NewDestinationForAnimal(IRoomCharacter& character);
    /// The frontmost object whose 2D collider is at or very near the point; needs no room.
    static Object* GetCollisionObject(Vec2 position);

    // Dragging

    static void SetDraggingObject(Object& target);
    static void RemoveDraggingObject();
    static bool IsDraggingObject() { return GetDraggingObject() != nullptr; }
    static Handle<Object> GetDraggingObject();
    static Vec3 GetDraggingObjectPos();
    /// Offers a creature that the finger has let go to whatever it was dropped on.
    static void TryInteractWithReleasedAnimal(BaseAnimalBehaviour& animal, const OrvaTouch& touch);

    // The HUD

    static void ActivateUI(float showTime);
    /// Ends any drag of a care item, and with `hideUI` fades the HUD out.
    static void DeactivateUI(bool hideUI, float hideTime);
    static void ActivateMilkBottleUI();

    /// Fades out and loads the target, after an ad if one is asked for and there is one to show.
    static void ChangeScene(Scenes target, bool showInterstitial);

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    Vec3 GetLeftWallPos() const { return leftWall->Position(); }
    Vec3 GetRightWallPos() const { return rightWall->Position(); }

    void OnShopClick();
    void OnGamesClick();
    void Back();

    Handle<Object> gameParent;

protected:
    static void SetTutorialMode(bool on);

    /// The free space beyond the outermost things.
    virtual float RoomPadding() const { return 6; }
    /// How far the room's contents reach to the left and to the right; both are positive.
    virtual Vec2 GetRoomWidth() = 0;
    /// The creature can interact, and its own touch collider is off for the length of the call.
    virtual void OnAnimalRelease(BaseAnimalBehaviour& animal, const OrvaTouch& touch) = 0;
    virtual Scenes GoBackToScene() const { return Scenes::Intro; }
    virtual Vec2 GetDestinationForCharacter(IRoomCharacter& character);
    /// Whether the walls move out to take in every egg laid in the room, so that none can stand beyond them.
    virtual bool WallsTakeInEggs() const { return false; }
    /// Whether leaving this scene counts as the last moment of play.
    virtual bool CountsAsPlay() const { return true; }
    /// The base keeps the seats of the room's toys and the fairy's homes clear.
    virtual std::vector<Vec3> GetPlacesKeptClear() const;

    void AdjustRoomWidth();
    /// Moves the walls to these widths, widened for a wide screen, and loads the backgrounds that come into reach.
    void SetRoomWidth(float left, float right);
    /// The widths last set, before any widening for the screen.
    Vec2 OwnWidth() const { return ownWidth; }
    void BeginLoadingScene(Scenes scene, bool showInterstitial = false);
    /// From the end of the opening fade until a scene change begins.
    bool InGame() const { return inGame; }

    Handle<RoomUIManager> uiManager;

private:
    Task LoadScene(Scenes scene, bool showInterstitial);

    RoomType roomType = RoomType::Undefined;
    Handle<BackgroundLoader> backgroundLoader;
    Handle<Object> leftWall;
    Handle<Object> rightWall;
    std::vector<SpawnClampPositionZ> spawnRestrictions;
    float animalColliderRadius = 0.6f;
    Asset<AnimationCurvesTemplate> animationCurves;
    Template templateStarExplode;

    /// A screen wider than the camera's least shape widens the room at both ends by all that it sees more across,
    /// so that at an end the view's far edge, and the HUD's corners beside it, stand where they do on the least shape.
    bool widensWithScreen = false;
    Vec2 ownWidth{20, 20};
    float roomWidthLeft = 20;
    float roomWidthRight = 20;
    bool inGame = false;
    Handle<Object> draggingObject;
    double startTime = 0;
};

}  // namespace game::inline frame
