/*
 * Runs a match between two seats as a coroutine. The seats' OnHasAnimal events start it when both
 * are taken and stop it when a player leaves too soon; PlayMatch loops over PlayPoint, which has
 * the seats and the table act out a randomly chosen winner and then waits for the reaction.
 * needsPlayers tells an early departure from the one that PlayMatch itself brings about.
 */
#include "game/room/arcade/machines/AirHockey.h"

#include <fmt/format.h>
#include "engine/core/Random.h"

namespace game::inline room {

namespace {

constexpr float SCORE_VOLUME = 0.5f;

}  // namespace

void AirHockey::Describe(Fields& fields) {
    fields.Required("animController", animController);
    fields.Required("leftSeat", leftSeat);
    fields.Required("rightSeat", rightSeat);
    fields.Required("scoreText", scoreText);
    fields.Required("particleFx", particleFx);
    fields.Required("leftWinSfx", leftWinSfx);
    fields.Required("rightWinSfx", rightWinSfx);
    fields.Required("respawnSfx", respawnSfx);
}

void AirHockey::OnStarted() {
    Owner().SetY(RoomRestrictions::GetYFromZ(Owner().Position().z));
    for (const auto& seat : {leftSeat, rightSeat})
        Listen(seat->OnHasAnimal, [this](bool hasAnimal) { SeatAnimalChanged(hasAnimal); });
    Rest();
}

void AirHockey::SeatAnimalChanged(bool hasAnimal) {
    if (leftSeat->HasAnimal() && rightSeat->HasAnimal()) {
        // A decided match may still be waiting for its last puck clip when two new players are
        // seated; left running, it would call Rest in the middle of their game.
        match.Stop();
        match = Start(PlayMatch());
    } else if (!hasAnimal && std::exchange(needsPlayers, false)) {
        match.Stop();
        Rest();
        SetSeatTimersEnabled(true);
    }
}

void AirHockey::Rest() {
    scoreText->text.clear();
    animController->PlayAnimation(AirHockeyAnimation::Idle, Playback::Loop);
}

Task AirHockey::PlayMatch() {
    needsPlayers = true;
    SetSeatTimersEnabled(false);
    leftWinCount = rightWinCount = 0;
    ShowScore();
    for (;;) {
        co_await PlayPoint(Random::Value() > 0.5f);
        if (IsDecided()) break;
        SoundController::PlaySound(respawnSfx, true, SoundPosition());
        co_await Play(AirHockeyAnimation::PuckRespawn);
    }

    // Cleared before the seats are emptied, because BeginRemove raises OnHasAnimal(false) at once:
    // with the flag still set, SeatAnimalChanged would stop this very coroutine.
    needsPlayers = false;
    leftSeat->BeginRemove();
    rightSeat->BeginRemove();
    co_await Play(AirHockeyAnimation::PuckRespawn);
    Rest();
}

Task AirHockey::PlayPoint(bool rightWins) {
    AirHockeySeat& winner = rightWins ? *rightSeat : *leftSeat;
    AirHockeySeat& loser = rightWins ? *leftSeat : *rightSeat;
    winner.PlayRally(true);
    loser.PlayRally(false);
    SoundController::PlaySound(rightWins ? rightWinSfx : leftWinSfx, true, SoundPosition());
    co_await Play(rightWins ? AirHockeyAnimation::RightWins : AirHockeyAnimation::LeftWins);

    ++(rightWins ? rightWinCount : leftWinCount);
    SoundController::PlaySound(Sounds::MachineApprove, SCORE_VOLUME, true, SoundPosition());
    ShowScore();
    // Asked after the count went up, so the point that makes 2 : 1 brings the match celebration,
    // while 1 : 1 brings the short one.
    const float delay = winner.PlayWinReaction(IsDecided());
    loser.PlayLoseReaction();
    if (IsDecided()) particleFx->PlayStartEffects();
    co_await Seconds(delay);
}

Wait AirHockey::Play(AirHockeyAnimation clip) const {
    animController->PlayAnimation(clip, Playback::Once);
    return Seconds(animController->GetAnimationDuration(clip));
}

void AirHockey::ShowScore() const {
    scoreText->text = fmt::format("<mspace=mspace=5em>{0} : {1}</mspace>", leftWinCount, rightWinCount);
}

void AirHockey::SetSeatTimersEnabled(bool enabled) const {
    leftSeat->equipTimerEnabled = rightSeat->equipTimerEnabled = enabled;
}

}  // namespace game::inline room
