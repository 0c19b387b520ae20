#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/rig/TrackEntry.h"
#include "game/creatures/AnimalData.h"
#include "game/creatures/IEquipableToPod.h"
#include "game/creatures/IEquipableToToy.h"
#include "game/creatures/IRoomCharacter.h"
#include "game/creatures/adults/AnimalState.h"
#include "game/creatures/animation/AnimationTypes.h"
#include "game/creatures/animation/adult/VivletAnimation.h"
#include "game/creatures/roster/AnimalSelection.h"
#include "game/frame/RoomType.h"
#include "game/frame/audio/Sounds.h"
#include "game/frame/input/OrvaTouch.h"

namespace engine::inline audio {
class AudioSource;
}

namespace game::inline ui {
class CoolDownTimer;
}

namespace game::inline frame {
class Saveable;
}

namespace game::inline looks {
class UnicornSkinController;
}

namespace game::inline creatures {

class AnimalDialog;
class MindBubble;
class UnicornAnimations;
class UnicornEnvironmentListener;

/// The mind and body of a grown creature in a room. Left alone it roams, rests, gets hungry and chats; the finger,
/// toys, beds, pods and scripted scenes take it over for a while. Each section below names the file that implements it.
///
/// A "ground point" is a place on the floor as (x, depth).
class BaseAnimalBehaviour : public Component,
                            public ITouchable,
                            public IEquipableToToy,
                            public IEquipableToPod,
                            public IRoomCharacter,
                            public IContactListener,
                            public IOverlapListener {
public:
    BaseAnimalBehaviour();
    ~BaseAnimalBehaviour() override;

    // Life (BaseAnimalBehaviour.cpp)

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnStarted() override;
    void Tick() override;

    /// Makes it this creature, in its saved look.
    void Init(const AnimalData& data);
    /// Sets it going, after `Init`. With `fixedY` it is first stood on the floor.
    void InitStart(bool fixedY);
    /// From now on its place is saved under this key.
    void InitSave(std::string key);
    void SavePosition();

    const AnimalData& Data() const { return data; }
    UnicornTypes Kind() const { return data.type; }

    /// A `Neutral` direction keeps its facing.
    TrackEntry PlayAnimation(Animations animation, Playback playback, Direction direction = Direction::Neutral,
                             RequestOptions options = {});
    /// Plays it when the clip before it on its track has ended.
    void QueueAnimation(Animations animation, Playback playback);
    void SetBodyTimeScale(float scale);
    bool IsVisible() const;
    /// Unless it is a `oneShot`, the sound takes the place of the creature's last one.
    void PlaySound(Sounds sound, float volume = 1, bool spatial = true, bool oneShot = false);
    void StopSound();

    // States (AnimalStates.cpp)

    AnimalState State() const { return state; }
    bool IsIn(std::initializer_list<AnimalState> states) const { return std::ranges::count(states, state) > 0; }
    /// Leaves the old state and enters the new one, even if they are the same. Silently refused from toy to toy, and
    /// out of a bed that has not let go.
    void SetState(AnimalState next);
    /// Skips the refusals, and all that leaving and entering would do.
    void SetStateDirectly(AnimalState next) { state = next; }
    /// Does nothing under manual control.
    void SelectRandomState(std::initializer_list<AnimalState> states);
    void OnStateStart(AnimalState started);

    // Walking and the body (AnimalMovement.cpp)

    void PhysicsTick() override;

    Direction LookDirection() const { return moveDirection.x <= 0 ? Direction::Left : Direction::Right; }
    Vec2 GroundPoint() const { return {Position().x, Position().z}; }
    Vec2 Destination() const { return destination; }
    bool IsGrounded() const { return isGrounded; }
    float MoveForce() const { return moveForce; }

    /// Until `EndManualControl` it decides nothing for itself.
    void TakeManualControl();
    void EndManualControl();
    /// Whether a script has it in hand, or has sent it somewhere.
    bool IsUnderOrders() const { return isManualControl || isMovingByForce || jumpToTarget; }
    /// Walks there, deaf to touches. Calls back only under manual control.
    void ForceMoveToTarget(Vec3 target, std::function<void()> onArrival, float speedMultiplier = 1);
    /// Walks there through everything in 1 / `speedMultiplier` seconds. Take manual control first.
    void ForceMoveToTargetNoPhysics(Vec3 target, std::function<void()> onArrival, float speedMultiplier = 1);

    void SetKinematic(bool kinematic) { rigidBody->SetKinematic(kinematic); }
    void EnableRagdoll();
    /// Lets it tumble, until its next tick.
    void EnableRotation();
    void DisableRotation();
    /// Holds it still and upright.
    void Sleep();
    /// While on, it passes through everything; that ends when it starts to fall.
    void ToggleGroundedOnFalling(bool on);
    /// Also gives it the room's creature scale.
    void SetParent(Object* parent);
    void ScaleBy(float percent);

    // Jumps (AnimalJumps.cpp)

    /// Jumps by itself, and does nothing else until it has landed.
    void JumpToTarget(Vec3 target, std::function<void()> onLanded, JumpState initial = JumpState::Neutral);
    /// Off screen, a jump ends at once.
    void PerformJumpUpdate(Vec3 begin, Vec3 target, const std::function<void()>& onFinish) override;
    void CancelJump();

    // The finger (AnimalDragging.cpp)

    void OnTouch(const SharedTouch& finger) override;

    // Landings and meetings (AnimalContacts.cpp)

    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapStay(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;

    /// `angle` is in degrees, between the room's x axis and the line from `first` to `second`.
    void BeginCommunication(BaseAnimalBehaviour& first, BaseAnimalBehaviour& second, float angle);
    void InteractWithOtherAnimal() { SetState(AnimalState::Talking); }
    /// Pulls a face at being bumped.
    void AnimalCollision();

    // For toys, pods, beds, food, dances and doors (AnimalServices.cpp)

    bool CanInteract() const;
    bool CanEquip() const override { return CanInteract(); }
    bool CanEquipWithForce() const override { return state == AnimalState::GetBackUp; }
    bool CanUseObject(const Object& thing) override;
    bool IsInToy() const override { return state == AnimalState::InToy; }
    void UseToy(Handle<ToyBase> toy) override;
    void BeginEquipToy() override;
    void EquipWithForce(Direction direction) override;
    void EndEquipToy() override;
    void BeginRemove() override;
    void EndRemove(Object* cooldownObject) override;
    Object& SceneObject() const override { return Owner(); }

    void PutInsidePod(MachinePod& pod) override;
    void RemoveFromPod() override;
    bool IsInPod() const override { return state == AnimalState::InPod; }

    void InitBedSeatData(int seat, bool showTimer, bool enterOnCollision);
    bool IsSleeping() const;

    RoomCharacterType GetRoomCharacterType() const override { return RoomCharacterType::Animal; }
    Vec3 Position() const override { return Owner().Position(); }
    bool CanInteractWithChar() const override;
    bool CanWait() const override;
    void WaitForFood() override { SetState(AnimalState::StopForFood); }
    bool CanEat() const override;
    void Eat(FoodType food) override;
    bool IsEating() const override { return state == AnimalState::Eating; }
    bool CanDance() const override;
    void StartDancing() override { SetState(AnimalState::Dancing); }
    void StopDancing() override { WalkOrWait(); }
    bool IsDancing() const override { return state == AnimalState::Dancing; }

    /// Says who is leaving; nothing if `target` is this room. The caller changes the scene. Only `Basketball` calls
    /// back, at once, and `Undefined` destroys the creature.
    std::optional<AnimalSelectionData> BeginTeleportingToRoom(RoomType target, std::function<void()> callback = {});
    /// Raised when it may have changed whether a creature of this kind is free to be fetched.
    static Event<UnicornTypes>& OnUpdateTeleportStatus();
    void UpdateTeleportStatus() const { OnUpdateTeleportStatus().Raise(Kind()); }

    // Its parts

    Handle<UnicornAnimations> animController;
    Handle<UnicornSkinController> skinController;
    Handle<MindBubble> mindBubble;
    Handle<CoolDownTimer> coolDownTimer;
    Handle<Body> rigidBody;
    Handle<SphereCollider> sphereCollider;
    Handle<Collider2D> touchableCollider;

    // What those who hold it may change

    Handle<ToyBase> activeToy;
    Handle<MachinePod> machinePod;
    BedSeatData bedData;
    AnimalBedState animalBedState = AnimalBedState::Empty;
    InteractionTypes interactType = InteractionTypes::None;
    JumpState jumpState = JumpState::Neutral;
    /// Whether a jump is under way, and how far along its arc, from 0 to 1.
    bool jumpSetup = false;
    float jumpTime = 0;
    /// The force with which it walks now.
    float runForce = 0;
    bool interestedInBall = false;

protected:
    virtual void DancingStateStart() = 0;
    virtual void DancingStateEnd();
    virtual void PlayDraggingAnimations() { PlayAnimation(Animations::InTheAir, Playback::Loop); }

    /// The meal lasts until this clip ends.
    TrackEntry eatingClip;

private:
    struct TargetJump {
        Vec3 target;
        std::function<void()> onLanded;
    };

    /// The jelly kind's bouts of hopping.
    struct Hops {
        bool inProgress = false;
        float boutTimer = 0;
        float boutDuration = 0;
        float hopTimer = 0;
    };

    void ApplyTint();
    void ResetTracks(std::initializer_list<AnimationTrack> tracks);

    void OnStateEnd(AnimalState ended);
    void UpdateState();
    void StartWaiting();
    void WalkOrWait();
    void WalkOnAfter(float seconds);

    /// Aims it at a ground point, with its walking force multiplied by `pace`.
    void HeadFor(Vec2 point, float pace);
    void StartWalking(Vec2 point, float pace);
    /// Plays the walk as fast as its hooves must move at this speed.
    void MatchStride(float speed);
    void PushTowardsDestination();
    void CheckArrival();
    void CheckWalkStuck();
    void UpdateHops();
    void TestGround();
    void ResetBody();
    void SettleUpright();

    void SetupJump(Vec3 begin, Vec3 target);
    /// True once it has landed.
    bool StepArc(Vec3 target);
    void ClearJump();

    void StartDragging();
    void FollowFinger();
    void LeaveToyIfSwiped();
    void ReleaseIfLifted();

    void Land();
    void Meet(BaseAnimalBehaviour& other);

    // Needs (AnimalNeeds.cpp)
    void ArmHunger();
    void UpdateHunger();
    void UpdateBallInterest();
    void ArmTrash();
    void CreateTrash(bool forcePoop);

    // Tuning, in seconds, world units and degrees
    float trashTimeMin = 0, trashTimeMax = 0;
    float minAdultEatTime = 90, maxAdultEatTime = 180;
    float hungryWaitTime = 5;
    float affectionTime = 2;
    float poopTime = 2;
    float ignoreCollisionTime = 10;
    float moveForce = 1;
    float moveDrag = 5;
    float maxThrowVelocity = 12;
    float jumpHeight = 0;
    /// A walk that gains less than the threshold within the timeout is given up.
    float walkStuckTimeout = 0, walkStuckSpeedThreshold = 0;
    LayerMask groundMask;
    PhysicsMaterial pMat, pMatRagdoll;

    AnimalData data{.lifeType = AnimalLifeTypes::Adult};
    Handle<UnicornEnvironmentListener> listener;
    Handle<Saveable> saveable;
    Handle<AudioSource> animalAudio;
    std::unique_ptr<AnimalDialog> dialog;
    SharedTouch touch;

    AnimalState state = AnimalState::None;
    /// How long it has been in this state.
    float timer = 0;
    /// The length of its last rest.
    float waitTime = 0;
    /// It starts no meeting while this runs, which it does only on the move.
    float ignoreCollisionTimer = 10;

    float adultHungerTimer = 0, adultHungerTime = 0;
    float hungerDisplayTime = 0;
    float trashTimer = 0;
    /// Meals since the last poop.
    int trashFeedTimes = 0;

    Vec2 destination{0};
    Vec2 moveDirection{0};
    /// Since the last test for being stuck, and how far it had to go then.
    float walkingTime = 0, walkingDistance = 0;
    Hops hops;
    bool isManualControl = false;
    bool isMovingByForce = false;
    std::function<void()> OnForceMoved;

    Vec3 jumpStartPos{0};
    TrackEntry jumpClip;
    std::optional<TargetJump> jumpToTarget;

    bool isGrounded = false;
    bool isEnableGroundedOnFalling = false;
    Vec3 colliderCenter{0};
    float colliderRadius = 0;
    float defaultMass = 1;
    float rotVal = 0;
};

}  // namespace game::inline creatures
