#pragma once

#include "engine/render/text/Text.h"
#include "game/room/arcade/machines/AirHockeySeat.h"
#include "game/ui/effects/ParticleEffects.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(AirHockeyAnimation, Idle, RightWins, LeftWins, PuckRespawn, Lock01, Unlock01)

class AirHockeyAnimations final : public RigAnimationBase<AirHockeyAnimation> {};

/// The table. Once both seats are taken it plays points at random until one side has two, and then sends both players
/// away. A player who leaves early ends the match.
class AirHockey final : public Component {
public:
    static constexpr int WIN_COUNT = 2;

    void Describe(Fields& fields) override;
    void OnStarted() override;

private:
    void SeatAnimalChanged(bool hasAnimal);
    void Rest();
    Task PlayMatch();
    Task PlayPoint(bool rightWins);
    Wait Play(AirHockeyAnimation clip) const;

    bool IsDecided() const { return std::max(leftWinCount, rightWinCount) >= WIN_COUNT; }
    void ShowScore() const;
    void SetSeatTimersEnabled(bool enabled) const;
    float SoundPosition() const { return Owner().Position().x; }

    Handle<AirHockeyAnimations> animController;
    Handle<AirHockeySeat> leftSeat, rightSeat;
    Handle<Text> scoreText;
    Handle<ParticleEffects> particleFx;
    Asset<AudioClip> leftWinSfx, rightWinSfx, respawnSfx;

    TaskHandle match;
    /// From the first point until the players are sent away.
    bool needsPlayers = false;
    int leftWinCount = 0, rightWinCount = 0;
};

}  // namespace game::inline room
