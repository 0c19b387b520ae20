/*
 * Gives toys full of balls their shared behaviour. A derived toy calls SpawnBalls() once and
 * Wade() in each frame of the stay; Wade() then flies, waits to jump or walks, and places the
 * creature from walkX and midairY. The state in stay is cleared for each new occupant, while
 * walkDir and jumpDelay carry over from the last one.
 */
#include "game/room/toys/pits/BallPool.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"

namespace game::inline room {

namespace {

constexpr int BALLS_IN_A_ROW = 8;
constexpr Vec2 BALL_SPACING{0.2f, 0.4f};
constexpr float KICK_REACH = 1;
constexpr float RUSTLE_VOLUME = 0.8f;
constexpr float JUMP_VOLUME = 2;
constexpr Vec2 TIME_BETWEEN_HOPS{1, 3};
constexpr float REST_AFTER_JUMP = 0.5f;

}  // namespace

void BallPool::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Required("templateBall", templateBall);
    fields.Required("poolCenter", poolCenter);
    fields.Required("ballCount", ballCount);
    fields.Required("ballForce", ballForce);
    fields.Optional("jumpVelocity", jumpVelocity);
    fields.Optional("lowJumpVelocity", lowJumpVelocity);
    fields.Optional("normalWalkDistance", normalWalkDistance);
    fields.Optional("gravity", gravity);
}

void BallPool::SpawnBalls(Object& parent, Vec3 corner, Object& pit) {
    for (int index = 0; index < ballCount; ++index) {
        // Whole-number division fills row by row: ball 11 is in column 3 of row 1, so 0.6 to the
        // right of the corner and 0.4 above it.
        const Vec2 cell(index % BALLS_IN_A_ROW, index / BALLS_IN_A_ROW);
        BallPitBall& ball = Instantiate<BallPitBall>(templateBall, corner + Vec3(cell * BALL_SPACING, 0), &parent);
        // Taken off the ball, the shadow does not roll with it.
        if (ball.shadow) ball.shadow->SetParent(&parent);
        ball.pit = pit;
        ball.index = index;
        balls.emplace_back(ball);
    }
}

void BallPool::KickBalls() {
    const float strength = stay.isLowJump ? ballForce / 2 : ballForce;
    // The random step passes over some balls, so no two kicks look the same.
    for (size_t index = 0; index < balls.size(); index += Random::Range(1, 3)) {
        Body& ball = *balls[index]->rb;
        if (glm::distance(ball.Position(), poolCenter->Position()) > KICK_REACH) continue;
        // The upward part is at least 0.5, so no ball is kicked down, and normalizing gives them
        // all the same strength.
        const Vec3 way{Random::Range(-1.f, 1.f), Random::Range(0.5f, 1.f), 0};
        ball.AddForce(Normalized(way) * strength, ForceMode::Impulse);
    }
    PlaySound(Sounds::AnimalInBallPit, RUSTLE_VOLUME);
}

void BallPool::BeginEquip(Object& occupant) {
    ToyBase::BeginEquip(occupant);
    stay = {};
}

void BallPool::Wade(Vec3 origin, Vec2 limits) {
    // Flight comes first, so a tap in midair is kept until the landing and answered after the
    // rest.
    if (stay.midair) {
        Fly();
    } else if (stay.triggerJump) {
        jumpDelay -= Time::Delta();
        if (jumpDelay <= 0) TakeOff(jumpVelocity);
    } else {
        Walk(limits);
    }
    animal->SetPosition(origin + Vec3(stay.walkX * normalWalkDistance, stay.midairY, 0));
    animal->Owner().SetAngles(Vec3(0));

    equipedTimer += Time::Delta();
    // A stay that runs out in midair lasts until the creature has landed.
    if (equipedTimer < timeInToy || stay.midair) return;
    jumpDelay = REST_AFTER_JUMP;
    BeginRemove();
}

void BallPool::Walk(Vec2 limits) {
    if (!std::exchange(stay.hasBegun, true)) {
        // It walks into its stretch from outside, not jumps there.
        if (stay.walkX < limits.x) walkDir = 1;
        PlayWalk();
        stay.lowJumpDelay = Random::Range(TIME_BETWEEN_HOPS);
    }

    stay.walkX += Time::Delta() * walkDir;
    // Only the end that it walks towards counts. With limits of 0.5 and 2.5 it starts at 0,
    // outside them, and walks in; a check of both ends would move it to 0.5 at once.
    if (walkDir > 0 ? stay.walkX >= limits.y : stay.walkX <= limits.x) {
        stay.walkX = Clamp(stay.walkX, limits.x, limits.y);
        walkDir = -walkDir;
        PlayWalk();
        PlaySound(Sounds::BallPitWalk, RUSTLE_VOLUME);
    }

    stay.lowJumpDelay -= Time::Delta();
    if (stay.lowJumpDelay > 0) return;
    stay.lowJumpDelay = Random::Range(TIME_BETWEEN_HOPS);
    TakeOff(lowJumpVelocity);
    // Set after the take-off, which both kinds of jump share. Walk() does not run in the air, so a
    // hop goes straight up.
    stay.isLowJump = true;
}

void BallPool::TakeOff(float speed) {
    stay.midair = true;
    stay.velocity = speed;
    stay.triggerJump = false;
    PlaySound(Sounds::AnimalJump, JUMP_VOLUME);
    PlaySound(Sounds::BallPitWalk, RUSTLE_VOLUME);
    animal->PlayAnimation(Animations::InTheAir, Playback::Loop);
}

void BallPool::Fly() {
    // With the default gravity, a hop at speed 4 rises about 0.8 and lasts about 0.8 seconds; a
    // tapped jump at 5 rises about 1.3 and lasts a second. Gravity must be negative, or the
    // creature would not come down.
    stay.midairY += stay.velocity * Time::Delta();
    stay.velocity += gravity * Time::Delta();
    if (stay.midairY > 0) return;

    stay.midairY = 0;
    stay.midair = false;
    jumpDelay = REST_AFTER_JUMP;
    JumpEnded();
    PlayWalk();
    // Cleared after JumpEnded(), so a KickBalls() made from there still uses half the force for a
    // hop.
    stay.isLowJump = false;
}

void BallPool::PlayWalk() const {
    animal->PlayAnimation(Animations::WalkDirectionalRandom, Playback::Loop,
                          walkDir > 0 ? Direction::Right : Direction::Left);
}

void BallPool::OnTouch(const SharedTouch& touch) {
    ToyBase::OnTouch(touch);
    if (!animal) return;
    // It stands still while it waits to jump. One that is still on its way in keeps its animation,
    // but the tap is remembered.
    if (IsEquipped() && !stay.midair) animal->PlayAnimation(Animations::Idle, Playback::Loop);
    stay.triggerJump = true;
    equipedTimer = 0;
}

}  // namespace game::inline room
