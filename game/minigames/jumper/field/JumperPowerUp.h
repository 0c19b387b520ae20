#pragma once

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Game.h"

namespace game::inline minigames {

class JumperFloatingItem;

struct PowerUpInfo {
    void Describe(Fields& fields);

    /// The arc of a trampoline's jump.
    float powerupJumpHeight = 0;
    /// In rows.
    int powerupSkipDistance = 1;
    /// In ordinary jumps for a trampoline, in seconds for a guitar.
    float powerupSkipDuration = 1;
};

/// Lies on the path, and carries the creature up several rows.
class JumperPowerUp : public Component {
public:
    static constexpr int MAX_SKIP_DISTANCE = 5;

    void Describe(Fields& fields) override;
    void Validate() override;

    /// As the creature sets off.
    virtual void PlayEffects() = 0;

    const PowerUpInfo& Info() const { return powerupInfo; }
    /// Where the creature lands on it.
    Vec3 AnimalJumpPos() const { return animalJumpTarget->Position(); }

private:
    Handle<Object> animalJumpTarget;
    PowerUpInfo powerupInfo;
};

class JumperPowerUpTrampoline final : public JumperPowerUp {
public:
    void Describe(Fields& fields) override;
    void PlayEffects() override;

private:
    Handle<ParticleSystem> particles;
};

/// Flies with the creature, which plays a guitar of its own meanwhile; so this one's picture is hidden.
class JumperPowerUpGuitar final : public JumperPowerUp {
public:
    void Describe(Fields& fields) override;
    void PlayEffects() override;
    /// It is destroyed once its sparks have faded.
    void StopEffects();

private:
    Handle<JumperFloatingItem> floatingFX;
    Handle<Object> trail;
    Handle<ParticleSystem> particles;
};

}  // namespace game::inline minigames
