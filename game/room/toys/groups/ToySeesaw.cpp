/*
 * Drives a two-seat seesaw as a cycle: the beam tilts until the active side is up, its rider flies
 * for a second, and the other side becomes active. The beam's Tick advances this cycle and then
 * places both riders itself, while the seats handle entering, leaving and time. Seats pass their
 * taps to the beam, which either shows feedback on a free seat or queues a flip.
 */
#include "game/room/toys/groups/ToySeesaw.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/utils/MathHelper.h"

namespace game::inline room {

namespace {

constexpr float THROW_VOLUME = 2;

Direction Inwards(int side) {
    return side > 0 ? Direction::Left : Direction::Right;
}

}  // namespace

void ToySeesawBase::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Required("seesaw", seesaw);
    fields.Required("side", side);
}

void ToySeesawBase::BeginEquip(Object& occupant) {
    ToyBase::BeginEquip(occupant);
    DisableAnimalCollider();
}

void ToySeesawBase::EndEquip() {
    ToyBase::EndEquip();
    // Flips turn the creature about its middle; the beam adds PivotHeight back when it places it.
    SetPivotRaised(true);
    animal->PlayAnimation(Animations::SwingDirectional, Playback::Loop, Inwards(side), {.isInToy = true});
}

void ToySeesawBase::EquippedUpdate() {
    // Replaces the base's step, since the beam holds the rider. The active rider is the one
    // thrown, so this timer can't end a stay in mid-throw.
    if (seesaw->Side() == side) return;
    equipedTimer += Time::Delta();
    if (equipedTimer >= timeInToy) BeginRemove();
}

void ToySeesawBase::OnTouch(const SharedTouch& touch) {
    seesaw->OnTouch(touch);
}

void ToySeesaw::Describe(Fields& fields) {
    fields.Required("seats", seats);
    fields.Required("pivotTransform", pivotTransform);
    fields.Optional("side", side);
    fields.Optional("rotationLimit", rotationLimit);
    fields.Optional("speedMultiplier", speedMultiplier);
    fields.Optional("jumpHeight", jumpHeight);
    fields.Required("trickRotations", trickRotations);
}

void ToySeesaw::Validate() {
    // OnTouch picks from this list.
    if (trickRotations.empty()) throw ContentError("a seesaw needs at least one of trickRotations");
}

void ToySeesaw::OnStarted() {
    // The right side starts low. With the default side and speed, the first tilt covers 30 degrees
    // at 2 a second, so it takes 15 s.
    rot = -rotationLimit;
    pivotTransform->SetLocalAngles({0, 0, rot});
}

void ToySeesaw::Tick() {
    const ToySeesawBase& active = *seats[side > 0 ? 1 : 0];
    if (!active.IsEquipped()) {
        // Whoever comes next starts from the seat, not from the middle of another's throw.
        if (std::exchange(midair, false)) side = -side;
        jumpTimer = 0;
        isTilting = false;
    } else if (midair) {
        Fly(*active.Animal());
    } else if (IsFull()) {
        Tilt(*active.Animal());
    }

    // Runs after the beam has moved, so riders follow this frame's seat positions. Only the active
    // rider gets a jump height and a turn: with a trick of 360 it is at 180 degrees when flown is
    // 0.5.
    for (const auto& seat : seats) {
        if (!seat->IsEquipped()) continue;
        const float flown = seat == &active ? jumpTimer : 0;
        const float lift = seat->PivotHeight() + MathHelper::ParabolaHelper(flown, jumpHeight);
        seat->Animal()->SetPosition(seat->toySnapPosition->Position() + Vec3(0, lift, 0));
        seat->Animal()->Owner().SetAngles({0, 0, trickRotation * flown});
    }
}

void ToySeesaw::Tilt(BaseAnimalBehaviour& rising) {
    if (!std::exchange(isTilting, true)) {
        rising.PlayAnimation(Animations::InTheAir, Playback::Loop, Inwards(side));
        rising.PlayAnimation(Animations::ClickEmotions, Playback::Loop, Inwards(side));
    }
    rot += Time::Delta() * speedMultiplier * static_cast<float>(side);
    if (std::abs(rot) > rotationLimit) {
        // Clamped so that a long frame can't overshoot, and the tilt back starts exactly from the
        // limit.
        rot = rotationLimit * static_cast<float>(side);
        isTilting = false;
        midair = true;
        // Taking the queued flip clears it, so one order serves one throw, and a throw without an
        // order has no turn.
        trickRotation = std::exchange(queuedTrickRotation, 0);
        for (const Sounds sound : {Sounds::AnimalJump, Sounds::SeesawSwings}) {
            SoundController::PlaySound(sound, THROW_VOLUME, true, Owner().Position().x);
        }
    }
    pivotTransform->SetLocalAngles({0, 0, rot});
}

void ToySeesaw::Fly(BaseAnimalBehaviour& thrown) {
    jumpTimer += Time::Delta();
    if (jumpTimer < 1) return;
    thrown.PlayAnimation(Animations::Neutral, Playback::Loop, Inwards(side));
    thrown.PlayAnimation(Animations::SwingDirectional, Playback::Loop, Inwards(side));
    // Zeroed before Tick places the riders, so the creature is back on its seat and upright in
    // this same frame.
    jumpTimer = 0;
    midair = false;
    side = -side;
}

void ToySeesaw::OnTouch(const SharedTouch& touch) {
    const auto distance = [&](const ToySeesawBase* seat) {
        return glm::distance(Vec2(seat->Owner().Position()), Vec2(touch->startPos));
    };
    ToySeesawBase* nearestFree = nullptr;
    for (ToySeesawBase* seat : seats) {
        if (seat->IsEquipped()) {
            // A tap overwrites the time each seated rider has already spent.
            seat->equipedTimer = Random::Value();
        } else if (!nearestFree || distance(seat) < distance(nearestFree)) {
            nearestFree = seat;
        }
    }
    // With a seat free the tap ends here, so a flip can be ordered only when both are taken.
    if (nearestFree) return nearestFree->hoverFeedback->HoverWhileTouched(touch);
    queuedTrickRotation = Random::Pick(trickRotations);
}

}  // namespace game::inline room
