/*
 * Plays a ball game between two seats. While both are taken, a tick moves the creature whose turn
 * it is through its hop, and the ball along its flight on a separate timer; a landing passes the
 * turn across. Seats and court share isOver: a full count of hops or a departing creature sets it,
 * the seats see it in their updates and let go, and the court then brings the ball down and resets
 * itself for the next pair.
 */
#include "game/room/toys/groups/ToyVolleyBall.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/utils/MathHelper.h"

namespace game::inline room {

namespace {

/// Seconds into a hop.
constexpr float HIT_TIME = 0.08f;
constexpr float LANDING_TIME = 0.9f;
constexpr float SERVE_HEIGHT = 1;
constexpr float HIT_VOLUME = 2;

Direction ToTheNet(int side) {
    return side > 0 ? Direction::Left : Direction::Right;
}

void Leap(BaseAnimalBehaviour& player, int side) {
    player.PlayAnimation(Animations::ClickEmotions, Playback::Loop, ToTheNet(side));
    player.PlayAnimation(Animations::InTheAir, Playback::Loop, ToTheNet(side));
}

}  // namespace

void ToyVolleyBallSeat::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Required("volleyBall", volleyBall);
    fields.Required("side", side);
}

void ToyVolleyBallSeat::EndEquip() {
    DisableAnimalCollider();
    ToyBase::EndEquip();
    animal->PlayAnimation(Animations::Idle, Playback::Loop, ToTheNet(side));
}

void ToyVolleyBallSeat::EquippedUpdate() {
    // The base update runs only while the partner is missing, so it stands still during a rally.
    if (volleyBall->isOver) {
        BeginRemove();
    } else if (!volleyBall->IsFull()) {
        ToyBase::EquippedUpdate();
    }
}

void ToyVolleyBallSeat::BeginRemove() {
    // An empty seat must not end the game. From an occupied one, the flag makes the other seat
    // leave in its own next update.
    if (!equippedObject) return;
    volleyBall->isOver = true;
    ToyBase::BeginRemove();
}

void ToyVolleyBallSeat::OnTouch(const SharedTouch& touch) {
    volleyBall->OnTouch(touch);
}

void ToyVolleyBall::Describe(Fields& fields) {
    fields.Required("ball", ball);
    fields.Required("seats", seats);
    fields.Required("jumpHeight", jumpHeight);
    fields.Required("offset", offset);
    fields.Required("ballHeight", ballHeight);
    fields.Required("jumpCount", jumpCount);
    fields.Optional("side", side);
    fields.Method("StopToyAnimation", [this] { StopToyAnimation(); });
}

void ToyVolleyBall::OnStarted() {
    ballStartPos = ball->LocalPosition();
    AllowSwipes(true);
}

void ToyVolleyBall::Tick() {
    if (!IsFull()) {
        if (isOver) WindDown();
        return;
    }
    AllowSwipes(false);
    jumpTimer < LANDING_TIME ? Hop() : Land();
    // Hop() may have just restarted ballTimer, so the ball moves after it and leaves the hitter in
    // the same frame.
    if (startVolleyBall) FlyBall();
}

void ToyVolleyBall::Hop() {
    const ToyVolleyBallSeat& hitter = Seat(side);
    // Just the serve starts its leap here; Land() has already begun the later ones.
    if (jumpTimer == 0 && !startVolleyBall) Leap(*hitter.Animal(), side);
    jumpTimer += Time::Delta();
    const Vec3 seat = hitter.toySnapPosition->Position();
    const Vec3 place = MathHelper::Parabola(seat, seat, jumpHeight, jumpTimer);
    hitter.Animal()->SetPosition(place);
    if (!startVolleyBall) ball->SetPosition({place.x, place.y + SERVE_HEIGHT, ball->Position().z});

    // The flag stays untouched before HIT_TIME, and the first frame past it sets it, so one hop
    // gives one hit. The next hit comes about 0.82 + 0.08 = 0.9 seconds later, which is the time
    // the ball has to cross.
    if (jumpTimer < HIT_TIME || std::exchange(isSwitched, true)) return;
    ballSide = -side;
    ballTimer = 0;
    startVolleyBall = true;
    SoundController::PlaySound(Sounds::BallHit, HIT_VOLUME, true, Owner().Position().x);
}

void ToyVolleyBall::Land() {
    BaseAnimalBehaviour& hitter = *Seat(side).Animal();
    hitter.SetPosition(Seat(side).toySnapPosition->Position());
    hitter.PlayAnimation(Animations::Neutral, Playback::Loop, ToTheNet(side));
    hitter.PlayAnimation(Animations::Idle, Playback::Loop, ToTheNet(side));
    side = -side;
    jumpTimer = 0;
    isSwitched = false;
    Leap(*Seat(side).Animal(), side);
    // With a jumpCount of 10, the tenth landing since the last tap ends the game.
    if (++jumpCounter >= jumpCount) isOver = true;
}

void ToyVolleyBall::FlyBall() {
    const auto endPoint = [this](int ofSide) {
        const Vec3 seat = Seat(ofSide).toySnapPosition->Position();
        return Vec3(seat.x, seat.y + jumpHeight + offset, ball->Position().z);
    };
    ballTimer += Time::Delta();
    ball->SetPosition(MathHelper::Parabola(endPoint(-ballSide), endPoint(ballSide), ballHeight, ballTimer));
}

void ToyVolleyBall::WindDown() {
    // The flight is worked out from the places of the seats, not from their creatures, so it can
    // finish after both have left.
    if (ball->LocalPosition().y > ballStartPos.y) return FlyBall();
    // Whoever is still seated has yet to hear that the game is over.
    if (seats[0]->IsEquipped() || seats[1]->IsEquipped()) return;

    ball->SetLocalY(ballStartPos.y);
    isOver = isSwitched = startVolleyBall = false;
    // The next serve belongs to the side on which the ball came down.
    side = ball->LocalPosition().x < 0 ? -1 : 1;
    jumpTimer = 0;
    jumpCounter = 0;
    AllowSwipes(true);
}

void ToyVolleyBall::AllowSwipes(bool allow) const {
    for (const auto& seat : seats) seat->forceRemoveAllowed = allow;
}

void ToyVolleyBall::OnTouch(const SharedTouch& touch) {
    if (isOver) return;
    jumpCounter = 0;
    for (const auto& seat : seats) {
        if (seat->IsEquipped()) seat->equipedTimer = Random::Value();
    }
    // The search starts on the left, so with both seats empty the left one hovers.
    const auto free = std::ranges::find_if(seats, [](const auto& seat) { return !seat->IsEquipped(); });
    if (free != seats.end()) (*free)->hoverFeedback->HoverWhileTouched(touch);
}

}  // namespace game::inline room
