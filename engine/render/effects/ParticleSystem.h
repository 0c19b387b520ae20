#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/effects/ParticleSettings.h"

namespace engine::inline render {

/// For components beside a particle system whose stop action is `Callback`.
class IParticleStopListener {
public:
    virtual void OnParticleSystemStopped() = 0;

protected:
    ~IParticleStopListener() = default;
};

/// Whether a call also goes to the particle systems on the object's descendants.
enum class WithChildren { No, Yes };

struct Particle {
    /// In the system's space.
    Vec2 position, velocity;
    /// How much of `lifetime` is left. Lowering it hurries the particle towards its end.
    float remainingLifetime = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
    /// The length of the object's unit in the system's space, when it was born.
    float unit = 1;
    float swayRate = 0, tumbleRate = 0, phase = 0;
    int picture = 0;
};

/// Emits, moves and draws small pictures, in the world or in a canvas. It runs on game time, on screen or off.
/// It has *stopped* when it emits no more and neither it nor any system below it has a particle left.
class ParticleSystem final : public Drawable, public ParticleSettings {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void LateTick() override;

    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;
    Rect WorldBounds() const override;

    /// Starts a round, unless a loop is under way. Nothing is emitted before the frame's late tick, so the object
    /// may still be moved into place.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends emission; the particles that are out live on.
    void Stop(WithChildren children = WithChildren::Yes);
    /// Removes the particles that are out.
    void Clear(WithChildren children = WithChildren::Yes);

    bool IsEmitting() const { return emitting; }
    /// Whether it is emitting or has particles out.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    /// The same of it or any system below it.
    bool IsAlive() const;

    /// Oldest first. They may be changed; the span lasts until the next tick.
    std::span<Particle> Particles() { return particles; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

private:
    void Step(float delta);
    void Move(float delta);
    void RunEmission(float delta);
    void SpawnBurst(int count);
    /// `fan` is its place, 0 to 1, in the shape's spread; `shift` moves its birthplace, in world units.
    void Spawn(float fan, Vec2 shift = {0, 0});
    void Measure();
    float ScaleOf(const Particle& particle) const;
    void RunStopAction();

    std::vector<Particle> particles;
    /// Of the particles, in the system's space.
    Rect bounds = Rect::Nothing();
    bool emitting = false;
    bool awaitsStop = false;
    /// Time into the round; negative during the start delay.
    float clock = 0;
    /// The part of a particle that steady emission has saved up.
    float owed = 0;
    /// Empty until the first step after `Play`.
    std::optional<Vec2> lastPosition;
};

}  // namespace engine::inline render
