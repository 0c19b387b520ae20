#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Curve.h"
#include "engine/physics/Physics.h"
#include "engine/render/Drawable.h"
#include "game/creatures/IEquipableToPod.h"
#include "game/creatures/IEquipableToToy.h"
#include "game/creatures/IRoomCharacter.h"
#include "game/creatures/animation/fairy/FairyGirlAnimName.h"
#include "game/creatures/fairy/FairyGirlSave.h"
#include "game/frame/input/DraggableObject.h"
#include "game/room/toys/ToyType.h"

namespace engine::inline audio {
struct AudioClip;
}

namespace game::inline frame {
class ScaleByZ;
}

namespace game::inline creatures {

class FairyGirlAnimationsData;
class FairyGirlHome;

/// The fairy who lives beside the creatures. Left alone she flies and walks from one rest to the next; the finger, her
/// homes, creatures, toys and pods take her over for a while. Each section below names the file that implements it.
class FairyGirlBehaviour final : public DraggableObject,
                                 public IEquipableToPod,
                                 public IEquipableToToy,
                                 public IRoomCharacter,
                                 public IContactListener,
                                 public IVisibilityListener {
public:
    // Life and homes (FairyGirlBehaviour.cpp)

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    void OnBecameShown() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveData(); }

    /// Sets her going, from where she was left or else with a trip.
    void Initialize(bool loadData) { loadData ? LoadData() : GoToRandomDestination(); }
    void LoadData();
    void SaveData() const { FairyGirlSave{Position(), currentState}.Save(); }
    /// The camera comes close for a moment, and then she rests at home.
    void GreetPlayer() { ChangeState(FairyGirlState::GreetingPlayer); }
    /// Flies her home. With `teleport` she is there at once, and her state is the caller's to set.
    bool TryEquipHome(Handle<FairyGirlHome> home, bool teleport);

    FairyGirlAnimationsData& Animations() const { return *animationsData; }

    // States (FairyStates.cpp)

    FairyGirlState CurrentState() const { return currentState; }
    bool IsIn(std::initializer_list<FairyGirlState> states) const {
        return std::ranges::count(states, currentState) > 0;
    }
    /// Leaves the old state and enters the new one, even if they are the same.
    void ChangeState(FairyGirlState target);
    bool IsOnTheGround() const { return IsGroundState(currentState); }
    bool WasOnTheGround() const { return IsGroundState(previousState); }
    /// Whether she is with a creature, or on her way to one. Nothing may take her away then.
    bool IsBusy() const;

    // Flying and walking (FairyMovement.cpp)

    void PhysicsTick() override;
    void OnContactStay(const Contact& contact) override;

    Direction LookDirection() const { return lookDirection; }
    void GoToRandomDestination();
    /// Brings her to the floor below that point, to rest there; or, by air, to enter `nextState`. The flight bows up by
    /// `verticalOffset`, or by chance.
    void GoToDestinationOnGround(Vec3 destination, std::optional<FairyGirlState> nextState = {},
                                 std::optional<float> verticalOffset = {});
    void SetNextStateOnTargetReach(FairyGirlState state) { nextStateOnDestinationReach = state; }
    /// False above a toy, or a place where nobody may stand.
    static bool CanLandOnPosition(Vec3 point);

    // The finger (FairyDragging.cpp)

    void BeginDragging(Vec3 touchPosition) override;
    void HandleDragging(Vec2 screenPosition) override;
    void EndDragging() override;

    // For creatures, food, dances, toys and pods (FairyServices.cpp)

    bool CanInteractWithChar() const override;
    void InteractWithUnicorn() { ChangeState(FairyGirlState::InteractWithUnicorn); }
    void EndInteractionWithUnicorn();
    /// Called once, when she next begins to play with a creature.
    std::function<void()> OnBeginInteracting;

    RoomCharacterType GetRoomCharacterType() const override { return RoomCharacterType::Fairy; }
    Vec3 Position() const override { return Owner().Position(); }
    bool CanWait() const override { return false; }
    /// What she waits for is a creature.
    void WaitForFood() override { ChangeState(FairyGirlState::WaitingForAnimal); }
    bool CanEat() const override;
    void Eat(FoodType food) override;
    bool IsEating() const override { return currentState == FairyGirlState::Eating; }
    bool CanDance() const override;
    void StartDancing() override;
    void StopDancing() override { ChangeState(FairyGirlState::IdleOnGround); }
    bool IsDancing() const override { return currentState == FairyGirlState::Dancing; }

    bool CanEquip() const override { return !IsInToy(); }
    bool CanEquipWithForce() const override { return false; }
    bool CanUseObject(const Object& thing) override;
    bool IsInToy() const override { return currentState == FairyGirlState::InToy; }
    void UseToy(Handle<ToyBase> toy) override;
    void BeginEquipToy() override;
    void EquipWithForce(Direction) override {}
    void EndEquipToy() override;
    void BeginRemove() override {}
    void EndRemove(Object* cooldownObject) override;
    /// She needs no arc, and goes straight there.
    void PerformJumpUpdate(Vec3 begin, Vec3 target, const std::function<void()>& onFinish) override;
    Object& SceneObject() const override { return Owner(); }

    void PutInsidePod(MachinePod& pod) override;
    void RemoveFromPod() override;
    bool IsInPod() const override { return currentState == FairyGirlState::InPod; }

private:
    static bool IsGroundState(FairyGirlState state);

    void LeaveHome();
    Task Greet();

    void OnStateBegin(FairyGirlState state);
    void OnStateEnd(FairyGirlState state);
    void UpdateState();
    FairyGirlAnimName Facing(FairyGirlAnimName left, FairyGirlAnimName right) const;
    void Loop(FairyGirlAnimName clip) const;
    /// Enters `next` at the clip's end, unless she has left this state by then.
    void PlayThen(FairyGirlAnimName clip, FairyGirlState next);
    void DanceStep();

    /// Also turns her that way.
    void SetDestination(Vec3 point);
    Vec3 WithinBounds(Vec3 point) const;
    void StartFlight(float speed, std::optional<float> verticalOffset = {});
    void Travel();
    void Glide();

    void FaceDrag(float fingerX);
    /// Whether what she was dropped on took her.
    bool HandleObjectsOnRelease();

    Handle<FairyGirlAnimationsData> animationsData;
    Handle<Body> rb;
    Handle<Collider> fairyCollider;
    Handle<Collider2D> touchableCollider;
    Handle<ScaleByZ> scaleByZ;
    /// The point that is tested when she is dropped.
    Handle<Object> detectionPivot;
    Asset<AudioClip> greetingSound;
    bool selfInit = false;
    std::vector<ToyType> acceptableTypes;

    // Tuning, in world units and seconds
    float flySpeed = 0;
    float walkSpeed = 0;
    float slowDownSpeed = 1;
    /// The least and the greatest height and depth of where she goes by herself.
    Vec2 yBounds{0};
    Vec2 zBounds{0};
    /// How far along a flight she is, by the share of its time.
    Curve flightPace;

    FairyGirlState currentState = FairyGirlState::IdleInAir;
    FairyGirlState previousState = FairyGirlState::IdleInAir;
    FairyGirlState nextStateOnDestinationReach = FairyGirlState::IdleInAir;
    Direction lookDirection = Direction::Neutral;
    Handle<FairyGirlHome> currentHome;
    Handle<ToyBase> activeToy;
    Vec3 initScale{1};
    float previousDragX = 0;

    /// Counts down a rest, and up along a trip.
    float timer = 0;
    float flightTime = 0;
    Vec3 startPos{0}, controlPos{0}, destPos{0};
    /// Her depth before the last physics step.
    float lastZ = 0;
};

}  // namespace game::inline creatures
