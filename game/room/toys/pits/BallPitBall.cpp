/*
 * Brings stray balls back to their pit and stirs those in a turbulence area. A ball returns at
 * once on leaving its area's trigger or, if returnAutomatically is set, after some time too far
 * away; both ways end in Return(). The owner must set pit before the first tick, which reads it
 * unchecked.
 */
#include "game/room/toys/pits/BallPitBall.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game::inline room {

namespace {

constexpr float RETURN_DELAY = 3;
constexpr Vec2 RETURN_JITTER{-0.2f, 0.2f};
constexpr Vec2 RETURN_SPREAD{-0.5f, 0.5f};
constexpr float RETURN_HEIGHT = 2;
constexpr float STRAY_DISTANCE = 3;
constexpr float BREEZE_HEIGHT = 0.5f;
constexpr float BREEZE_FORCE = 5;

// The phase shifts the moment that is sampled: ball 3 gets now what ball 0 gets when the clock is
// 3 further on, so neighbours are not pushed alike.
float NoiseNow(int phase = 0) {
    const auto time = static_cast<float>(Time::Now() + phase);
    return PerlinNoise(time, time);
}

}  // namespace

void BallPitBall::Describe(Fields& fields) {
    fields.Required("rb", rb);
    fields.Required("mr", mr);
    fields.Required("mats", mats);
    fields.Optional("shadow", shadow);
}

void BallPitBall::OnStarted() {
    mr->picture = Random::Cosmetic().Pick(mats);
    // Drawn once for a ball, between 2.8 and 3.2 seconds, so that balls that stray together come
    // back apart.
    returnTimer = returnDelay = RETURN_DELAY + Random::Range(RETURN_JITTER);
}

void BallPitBall::Tick() {
    const Vec3 position = Owner().Position();
    if (shadow) shadow->SetPosition({position.x, pit->Position().y, shadow->Position().z});
    if (!returnAutomatically) return;

    if (glm::distance(position, pit->Position()) > STRAY_DISTANCE) {
        returnTimer -= Time::Delta();
        if (returnTimer <= 0) Return();
    } else if (position.y > pit->Position().y + BREEZE_HEIGHT) {
        // Noise of 0.75 pushes to the right with 2.5, and 0.5 does not push.
        rb->AddForce({(NoiseNow() - 0.5f) * 2 * BREEZE_FORCE, 0, 0});
    }
}

void BallPitBall::OnOverlapEnd(Collider& other) {
    if (area == &other.Owner()) Return();
}

void BallPitBall::Return() {
    returnTimer = returnDelay;
    const Vec2 above = Vec2(pit->Position()) + Vec2(Random::Range(RETURN_SPREAD), RETURN_HEIGHT);
    rb->SetPosition({above, rb->Position().z});
    // Without this the ball would keep the speed with which it strayed.
    rb->SetVelocity(Vec3(0));
}

void TurbulenceArea::Describe(Fields& fields) {
    fields.Required("force", force);
    fields.Optional("minYForce", minYForce);
    fields.Optional("xForceCof", xForceCof);
    fields.Optional("yForceCof", yForceCof);
}

void TurbulenceArea::Validate() {
    // OnOverlapStay() divides by it.
    if (yForceCof == 0) throw ContentError("yForceCof must not be 0");
}

void TurbulenceArea::OnOverlapStay(Collider& other) {
    const auto* const ball = isActive ? other.GetComponent<BallPitBall>() : nullptr;
    if (!ball) return;
    const float noise = NoiseNow(ball->index);
    // With a force of (10, 10) and the default divisors, noise of 0.75 gives 5 to the right and
    // 7.5 upwards. Weak noise still lifts with minYForce.
    ball->rb->AddForce({force.x * (noise - xForceCof) * 2, std::max(minYForce, force.y * noise / yForceCof), 0});
}

}  // namespace game::inline room
