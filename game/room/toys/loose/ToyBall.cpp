/*
 * Turns the draggable body into a ball that creatures notice. A touch fills a timer that
 * Attracts() reads, and contacts make the sound and let an interested creature knock the ball
 * away. The physics tick notes the depth that floor contacts then restore, and the late tick
 * places the shadow once the ball has moved.
 */
#include "game/room/toys/loose/ToyBall.h"

#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/World.h"

namespace game::inline room {

namespace {

constexpr float INTEREST_TIME = 5;
constexpr float INTEREST_DISTANCE = 4;
constexpr Vec2 DEPTHS{-6, 1};
/// The speed of an impact that sounds at volume 1.
constexpr float LOUD_IMPACT = 15;
constexpr float SHADOW_DEPTH = 0.02f;
/// For each unit of height.
constexpr float SHADOW_SHRINK = 0.15f;

}  // namespace

void ToyBall::Describe(Fields& fields) {
    LooseToy::Describe(fields);
    fields.Required("sr", sr);
    fields.Required("shadow", shadow);
    fields.Optional("impulse", impulse);
    fields.Optional("maxThrowVelocity", maxThrowVelocity);
}

void ToyBall::OnActivated() {
    ListenWhileActive(EnvironmentEffectController::OnUpdateEnvironment(),
                      [this](EnvironmentEffectType effect, float fraction) {
                          sr->SetColor(EnvironmentEffectController::GetItemColor(effect, fraction));
                      });
}

void ToyBall::OnStarted() {
    if (World::Instance()) World::Instance()->ball = this;
}

bool ToyBall::Attracts(Vec3 position) const {
    return interestTimer > 0 && glm::distance(position, Owner().Position()) < INTEREST_DISTANCE;
}

void ToyBall::OnTouch(const SharedTouch& finger) {
    LooseToy::OnTouch(finger);
    interestTimer = INTEREST_TIME;
}

void ToyBall::PhysicsTick() {
    LooseToy::PhysicsTick();
    const Vec3 position = rb->Position();
    // A free ball is kept between the two depths, so one let go at 2.5 is put back to 1. A held
    // one keeps the depth it has.
    lastZ = IsDragged() ? position.z : Clamp(position.z, DEPTHS.x, DEPTHS.y);
    if (lastZ != position.z) rb->SetPosition({Vec2(position), lastZ});
}

void ToyBall::Tick() {
    LooseToy::Tick();
    // The time runs down only once the ball is free, so even after a long drag it attracts for the
    // full five seconds.
    if (!IsDragged()) interestTimer = std::max(interestTimer - Time::Delta(), 0.f);
}

void ToyBall::LateTick() {
    const Vec3 position = Owner().Position();
    const float floor = RoomRestrictions::GetYFromZ(position.z);
    shadow->SetPosition({position.x, floor, position.z + SHADOW_DEPTH});
    shadow->SetAngles(Vec3(0));
    // At a height of 2 the shadow has a scale of 1 / 1.3, about 0.77.
    shadow->SetLocalScale(1 / (1 + SHADOW_SHRINK * (position.y - floor)));
}

void ToyBall::OnReleased() {
    // Shortens a fast throw without turning it. Gravity and the material are already back by now.
    rb->SetVelocity(ClampLength(rb->Velocity(), maxThrowVelocity));
}

void ToyBall::OnContactBegin(const Contact& contact) {
    if (IsDragged()) return;
    // An impact at 7.5 sounds at volume 0.5; faster ones than LOUD_IMPACT go above 1.
    SoundController::PlaySound(Sounds::BallHit, glm::length(contact.relativeVelocity) / LOUD_IMPACT, true,
                               Owner().Position().x);
    OnContactStay(contact);

    auto* const animal = contact.other.GetComponent<BaseAnimalBehaviour>();
    if (!animal) return;
    animal->AnimalCollision();
    // The added half tips the push upwards: with a normal of (1, 0, 0) and an impulse of 2 it is
    // (2, 1, 0).
    if (animal->interestedInBall) rb->AddForce((contact.normal + Vec3(0, 0.5f, 0)) * impulse, ForceMode::Impulse);
}

void ToyBall::OnContactStay(const Contact& contact) {
    if (IsDragged() || !contact.other.Owner().HasTag("Bottom")) return;
    // The floor slopes, and would roll it to the front.
    rb->SetVelocity({Vec2(rb->Velocity()), 0});
    rb->SetPosition({Vec2(rb->Position()), lastZ});
}

}  // namespace game::inline room
