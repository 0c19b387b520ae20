/*
 * Lets a draggable box ride on creatures. Contact with a walking one starts the Ride() task, which
 * turns physics off, flies the box to the head, keeps it there, drops it to the floor and turns
 * physics on again. While that task runs, touches do not drag the box and contacts start no second
 * ride.
 */
#include "game/room/toys/loose/ToyBox.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/rig/Rig.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/frame/rooms/RoomRestrictions.h"
#include "game/frame/utils/MathHelper.h"

namespace game::inline room {

namespace {

constexpr float RIDE_TIME = 5;
constexpr float COOLDOWN = 60;
constexpr float JUMPS_PER_SECOND = 1.5f;
constexpr float UPSIDE_DOWN = 180;
constexpr Vec2 PANIC_PACE{1.5f, 2.5f};

}  // namespace

void ToyBox::Describe(Fields& fields) {
    LooseToy::Describe(fields);
    fields.Required("animList", animList);
    fields.Required("jumpHeight", jumpHeight);
    fields.Required("smoothTime", smoothTime);
    fields.Required("offset", offset);
}

void ToyBox::OnTouch(const SharedTouch& finger) {
    if (!ride.IsRunning()) return LooseToy::OnTouch(finger);
    // Its stride keeps up by itself.
    if (animal) animal->runForce = Random::Range(PANIC_PACE) * animal->MoveForce();
}

void ToyBox::Tick() {
    LooseToy::Tick();
    const auto clip = IsDragged() || ride.IsRunning() ? ToyBoxAnimation::OnAnimal : ToyBoxAnimation::Idle;
    // The optional starts out empty, so the first tick starts a clip too; later ones do so just on
    // a change.
    if (std::exchange(currentlyPlaying, clip) != clip) animList->PlayAnimation(clip, Playback::Loop);
}

void ToyBox::OnContactBegin(const Contact& contact) {
    auto* const walker = contact.other.GetComponent<BaseAnimalBehaviour>();
    if (IsDragged() || ride.IsRunning() || !walker || walker->State() != AnimalState::Walking) return;
    if (!walker->coolDownTimer->IsCoolDownCompleteForObject(&Owner())) return;
    // The wait starts with the ride, not after it, so about 54 of the 60 seconds are left when the
    // box is back on the floor.
    walker->coolDownTimer->StartTimer(&Owner(), COOLDOWN);
    animal = walker;
    ride = Start(Ride());
}

Task ToyBox::Ride() {
    // The distance from the middle down to the underside, read before the collider is turned off.
    // Landing adds it to the floor's height so that the box does not sink in.
    const float restHeight = Owner().Position().y - solid->Bounds().min.y;
    rb->SetKinematic(true);
    solid->SetEnabled(false);

    Vec3 start = Owner().Position();
    for (float time = 0; animal && time < RIDE_TIME; time += Time::Delta()) {
        // The jump takes 1 / 1.5, about 0.67 seconds. After that Fly() holds the phase at 1, so
        // for the rest of the five seconds the box sits exactly on the moving head.
        Fly(start, PlaceOnHead(), time * JUMPS_PER_SECOND, UPSIDE_DOWN);
        co_await NextFrame();
    }
    animal = nullptr;

    start = Owner().Position();
    const Vec3 landing{start.x, RoomRestrictions::GetYFromZ(start.z) + restHeight, start.z};
    for (float phase = 0; phase < 1; phase += Time::Delta() * JUMPS_PER_SECOND) {
        Fly(start, landing, phase, 0);
        co_await NextFrame();
    }
    // The loop ends before it draws phase 1, so the last bit of the way and of the turn is made up
    // here, before physics takes over.
    Owner().SetPosition(landing);
    Owner().SetAngles(Vec3(0));
    rb->SetKinematic(false);
    solid->SetEnabled(true);
}

void ToyBox::Fly(Vec3 from, Vec3 to, float phase, float angle) {
    Owner().SetPosition(MathHelper::Parabola(from, to, jumpHeight, Clamp01(phase)));
    Owner().SetAngles(
        {0, 0, phase >= 1 ? angle : SmoothDampAngle(Owner().Angles().z, angle, smoothAngleVelocity, smoothTime)});
}

Vec3 ToyBox::PlaceOnHead() const {
    // The crown of the head, where hats sit: it bobs and bows with the head, on every body and facing either way.
    Rig& rig = *animal->animController->SkeletonComponent();
    // Depth comes from the creature, as the bone gives just a place in the plane. Ride() checks
    // that there is a creature before it asks.
    return Vec3(rig.BoneWorldPosition(rig.Data().FindBone("crown")), animal->Position().z) + offset;
}

}  // namespace game::inline room
