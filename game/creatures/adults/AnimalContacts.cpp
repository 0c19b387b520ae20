// What a creature does when it lands, is blocked, or bumps into another.

#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/meetings/AnimalDialog.h"
#include "game/frame/rooms/World.h"
#include "game/ui/effects/ParticlesDatabase.h"

namespace game::inline creatures {

using enum AnimalState;

namespace {

constexpr std::string_view FLOOR_TAG = "Bottom";
constexpr std::string_view WALL_TAG = "Bounds";
constexpr std::string_view NO_STANDING_TAG = "NoStanding";
constexpr std::string_view FOREGROUND_TAG = "Foreground";
constexpr std::string_view CREATURE_TAG = "Unicorn";

/// A walker that is slower than this while it touches something is blocked, once it has had time to get going.
constexpr float BLOCKED_SPEED = 0.1f;
// Compared with the state timer, as a walker that has just set off is still slow and would count
// as blocked at once.
constexpr float TIME_TO_GET_GOING = 0.4f;
/// Enough depth between two creatures to settle which is drawn in front.
constexpr float DRAWING_GAP = 0.02f;

bool IsAtLeisure(const BaseAnimalBehaviour& animal) {
    return animal.IsIn({Walking, Waiting});
}

void Puff(Vec3 position) {
    ParticlesDatabase::PlayParticlesAt(ParticlesType::Poof, position);
}

}  // namespace

void BaseAnimalBehaviour::OnContactBegin(const Contact& contact) {
    const Object& thing = contact.other.Owner();
    auto* const other = thing.HasTag(CREATURE_TAG) ? thing.GetComponent<BaseAnimalBehaviour>() : nullptr;

    // There is no return here, so the bump may still lead to a meeting below.
    if (state == GetBackUp && other) {
        PlaySound(Sounds::AnimalOuch, 1, false);
        Puff(Position());
    } else if (state == MidAir && thing.HasTag(FLOOR_TAG)) {
        SetState(Walking);
        return PlaySound(Sounds::AnimalDrop);
    }

    // Landing was dealt with above, so these conditions suppress only walls and meetings.
    if (ignoreCollisionTimer > 0 || isMovingByForce || IsIn({PhysicsTakeOver, InteractingWithFairy})) return;
    // Entering Walking anew, though already in it, restarts the walk; a blocked walker below does
    // the same.
    if (state == Walking && thing.HasTag(WALL_TAG)) return SetState(Walking);
    if (other && World::ObjectIsInCameraView(Owner()) && World::ObjectIsInCameraView(thing)) Meet(*other);
}

void BaseAnimalBehaviour::OnContactStay(const Contact& contact) {
    // The floor comes first because a walker touches it all the time; it must not count as an
    // obstacle in the last branch.
    if (contact.other.Owner().HasTag(FLOOR_TAG)) {
        // Covers a creature that was already touching the floor when it began to get back up, for
        // which no new contact begins.
        if (state == GetBackUp) Land();
    } else if (!isGrounded && state != Dragging && contact.other.Owner().HasTag(CREATURE_TAG)) {
        // It has come down on another's back, where it could balance for ever.
        rigidBody->AddForce({Sign(contact.normal.x) * moveForce, 0, 0});
    } else if (state == Walking && !isManualControl && timer > TIME_TO_GET_GOING &&
               glm::length(rigidBody->Velocity()) <= BLOCKED_SPEED) {
        SetState(Walking);
    }
}

void BaseAnimalBehaviour::Land() {
    PlaySound(Sounds::AnimalDrop, 1, true, true);
    Puff(Position());
    const bool hasTrick = Kind() == UnicornTypes::TallCandy_IAP || Kind() == UnicornTypes::TallChocolate_IAP;
    hasTrick ? WalkOrWait() : SetState(Walking);
}

// The other must be at leisure in either case. If this one is too, they may chat; if it is being
// dragged into the other, both just react to the bump.
void BaseAnimalBehaviour::Meet(BaseAnimalBehaviour& other) {
    if (!IsAtLeisure(other) || other.isMovingByForce) return;
    if (IsAtLeisure(*this)) {
        // A chat freezes both, so neither may be in the air.
        if (!isGrounded || !other.isGrounded) return;
        // The x of a unit vector is the cosine of its angle to the x axis: 0 degrees for a
        // neighbour to the right, 90 straight above, 180 to the left. Rounding can push it just
        // past 1, where acos gives no number, hence the clamp.
        const float along = Normalized(other.Position() - Position()).x;
        BeginCommunication(*this, other, std::acos(Clamp(along, -1, 1)) * RAD_TO_DEG);
    } else if (state == Dragging) {
        AnimalCollision();
        other.AnimalCollision();
    }
}

void BaseAnimalBehaviour::BeginCommunication(BaseAnimalBehaviour& first, BaseAnimalBehaviour& second, float angle) {
    if (!first.CanInteract() || !second.CanInteract()) {
        const float deeperBy = first.Position().z - second.Position().z;
        // Only the first moves, and only if it is slightly the deeper one. A gap of 0.01 gets
        // another 0.02 and then no longer meets the condition, so repeated contacts don't push it
        // ever further.
        if (deeperBy > 0 && deeperBy < DRAWING_GAP) first.Owner().Translate({0, 0, DRAWING_GAP});
    } else if (AnimalDialog::AreSideBySide(angle)) {
        // The new dialog is built before the assignment destroys the old one, so the old one has
        // to be dismissed first.
        if (dialog) dialog->Dismiss();
        dialog = std::make_unique<AnimalDialog>(first, second, angle);
    } else {
        first.AnimalCollision();
        second.AnimalCollision();
    }
}

void BaseAnimalBehaviour::AnimalCollision() {
    QueueAnimation(Animations::Empty, Playback::Loop);
    PlayAnimation(Animations::CollisionEmotions, Playback::Loop);
}

void BaseAnimalBehaviour::OnOverlapBegin(Collider& other) {
    // While the timer runs, walls and other creatures are ignored, so that they don't turn the
    // creature back inside the area.
    if (other.Owner().HasTag(NO_STANDING_TAG)) ignoreCollisionTimer = ignoreCollisionTime / 2;
    if (isEnableGroundedOnFalling && other.Owner().HasTag(FOREGROUND_TAG)) ToggleGroundedOnFalling(false);
}

// A creature that stops to wait in such an area is sent walking again, with the timer renewed to
// let it get out.
void BaseAnimalBehaviour::OnOverlapStay(Collider& other) {
    if (state != Waiting || !other.Owner().HasTag(NO_STANDING_TAG)) return;
    ignoreCollisionTimer = ignoreCollisionTime / 2;
    SetState(Walking);
}

void BaseAnimalBehaviour::OnOverlapEnd(Collider& other) {
    // Once it is out, walls and meetings count again at once, without waiting for the rest of the
    // time.
    if (other.Owner().HasTag(NO_STANDING_TAG)) ignoreCollisionTimer = 0;
}

}  // namespace game::inline creatures
