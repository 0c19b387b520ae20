#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/rig/Animator.h"
#include "game/creatures/IEquipableToToy.h"
#include "game/frame/audio/Sounds.h"
#include "game/frame/colliders/HoverFeedback.h"
#include "game/room/toys/ToyType.h"
#include "game/ui/timers/CoolDownTimer.h"

namespace game::inline creatures {
class BaseAnimalBehaviour;
}

namespace game::inline room {

/// `Equipping` and `Removing` are the jumps in and out.
BOOST_DEFINE_ENUM_CLASS(ToyState, Empty, Equipping, Equipped, Removing, Locked)

/// Whether the occupant came by itself, or was dropped or thrown in by the player.
enum class EquipType { Auto, Force };

/// A toy that seats one creature or the fairy. The occupant jumps on to the seat, stays while the toy plays its scene,
/// and jumps back to where it came from. A toy adds its scene by overriding the steps and calling the base's.
///
/// An occupant never becomes a child of the toy, so neither a swelling nor a turning toy can distort it.
class ToyBase : public Component,
                public ITouchable,
                public IOverlapListener,
                public IContactListener,
                public ICoolDownSource {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    void LateTick() override;
    void OnTouch(const SharedTouch& touch) override;
    /// A creature that runs into the toy seats itself.
    void OnOverlapBegin(Collider& other) override;
    void OnContactBegin(const Contact& contact) override { OnOverlapBegin(contact.other); }
    void OnContactStay(const Contact& contact) override { OnOverlapStay(contact.other); }
    std::string_view CoolDownKind() const override { return EnumName(toy_type); }

    /// False, with the occupant untouched, unless the toy is empty and the occupant is free and not tired of it.
    virtual bool EquipToy(Handle<IEquipableToToy> occupant);
    /// Starts the jump out, unless the toy declines. Like `EndRemove` it does nothing without an occupant, and an
    /// override must see to that too.
    virtual void BeginRemove();
    /// Lets the occupant go where it is.
    virtual void EndRemove();
    /// Empties the toy within the call, whatever it is doing.
    void TakeOut();

    virtual void SetLocked();
    virtual void Unlock(bool animate);

    /// Round its face (the eyes and mouth of its puppet, or of the toy it is a seat of) as drawn now, in the world;
    /// nothing if it shows none.
    Rect FaceBounds() const;
    /// Round the face of the toy puppets on `toy` and below it, as drawn now, in the world; nothing if they show none.
    static Rect FaceBoundsBelow(const Object& toy);

    ToyState State() const { return state; }
    bool IsEquipped() const { return state == ToyState::Equipped; }
    /// The occupant, if it is a creature.
    Handle<BaseAnimalBehaviour> Animal() const { return animal; }
    /// How far above its hooves the creature's object is, while its pivot is raised.
    float PivotHeight() const { return pivotHeight; }

    ToyType toy_type = ToyType::Plane;
    /// Whether a swipe on the seated creature takes it out.
    bool forceRemoveAllowed = false;
    /// The seat.
    Handle<Object> toySnapPosition;
    float timeInToy = 5;
    /// How long the occupant has been seated.
    float equipedTimer = 0;
    /// Where the occupant will jump out to.
    Vec3 beginPos{0};
    /// Sits beside the 2D collider on which an occupant is dropped.
    Handle<HoverFeedback> hoverFeedback;
    Event<> OnTryEquipLockedToy;

protected:
    virtual void BeginToyAnimation() {}
    virtual void StopToyAnimation() {}
    /// Starts the jump in.
    virtual void BeginEquip(Object& occupant);
    /// The way that a thrown occupant faces as it flies in.
    virtual Direction InTheAirDirection() const { return Direction::Neutral; }
    /// Just before `EndEquip`.
    virtual void JumpEnded() {}
    /// The occupant has landed on the seat.
    virtual void EndEquip();
    /// Every frame while `Equipped`. The base holds the occupant on the seat, and asks it to leave every `timeInToy`.
    virtual void EquippedUpdate();

    /// Where the occupant jumps to and is held: the seat, unless the toy fits each occupant in its own way.
    virtual Vec3 SeatPosition() const { return toySnapPosition->Position(); }
    /// Puts the occupant on the seat for this frame, and again once the frame's clips have moved the seat.
    void HoldOnSeat();
    /// Makes the creature turn about its middle in place of its hooves, without moving what is seen. Leaving lowers it.
    void SetPivotRaised(bool raised);
    /// Lets other bodies pass through the creature until it leaves.
    void DisableAnimalCollider() const;
    /// Forgets the occupant without telling it, stops the loop, and is ready for the next.
    void Vacate();
    /// Lets the creature fall from where it is, tired of this toy.
    void DropAnimal();

    /// These all sound at the toy's x.
    Handle<AudioSource> PlaySound(Sounds sound, float volume = 1) const;
    Handle<AudioSource> PlaySound(const Asset<AudioClip>& clip) const;
    /// A toy has one loop, which ends when the occupant has left, if not before.
    void StartLoop(Sounds sound);
    void StartLoop(const Asset<AudioClip>& clip);
    void StopLoop();

    Handle<IEquipableToToy> equippedObject;
    Handle<BaseAnimalBehaviour> animal;
    bool canSelfEquip = true;
    ToyState state = ToyState::Empty;
    EquipType equipType = EquipType::Auto;
    int clickCounter = 0;
    Handle<Animator> animator;
    Handle<Collider> toyCollider;
    /// Where no other creature may rest while the toy has an occupant, as it would stand in the occupant's picture.
    Handle<Object> keepClear;
    Handle<AudioSource> loop;

private:
    void SetDropTargetEnabled(bool enabled) const;

    bool isHeld = false;
    float pivotHeight = 0;
};

}  // namespace game::inline room
