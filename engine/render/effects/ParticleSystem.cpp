/*
 * Runs a particle system from birth to stop action. Play only sets the state; each LateTick then
 * moves the particles that are out, emits new ones and measures their bounds, which Draw's callers
 * use to judge what is in view. A clock, negative during the start delay, drives bursts and steady
 * emission, and fractions of particles are carried from step to step. World particles are stored
 * in world space and local ones in the object's, so the matrix is applied at birth for the first
 * and at drawing for the second.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine::inline render {
namespace {

constexpr float PREWARM_STEP = 1.f / 15;
// Settings may change during play, after Validate has passed them, so RunEmission applies this
// floor too. With rounds of no length its loop would not end.
constexpr float MIN_DURATION = 0.01f;

/// Calls `visit` for the systems on and below `object`.
template <class Visit>
void ForEachSystem(const Object& object, const Visit& visit) {
    object.ForEachComponent<ParticleSystem>(visit);
    for (const Object* child : object.Children()) ForEachSystem(*child, visit);
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
}

/// One of `count` things, at random.
int AnyIndex(size_t count) {
    return Random::Cosmetic().Range(0, static_cast<int>(count));
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    ParticleSettings::Describe(fields);
    fields.Method("Play", [this] { Play(); });
    fields.Method("Stop", [this] { Stop(); });
}

void ParticleSystem::Validate() {
    if (pictures.empty()) throw ContentError("a particle system needs a picture");
    if (duration < MIN_DURATION) throw ContentError("the duration is too short");
    // Ages are divided by the lifetime, so it must not be zero. Both ends are checked, as a pick
    // lies between them.
    if (startLifetime.min <= 0 || startLifetime.max <= 0) throw ContentError("the lifetime must be above zero");
    for (const ParticleBurst& later : bursts) {
        // A burst fires only before the round's end: with a duration of 2, one at 2 would never go
        // off.
        if (later.time < 0 || later.time >= duration) throw ContentError("a burst lies outside the duration");
    }
}

void ParticleSystem::OnActivated() {
    Drawable::OnActivated();
    // Systems below have their own `playOnActivation` to go by.
    if (playOnActivation) Play(WithChildren::No);
}

void ParticleSystem::OnDeactivated() {
    Drawable::OnDeactivated();
    Clear(WithChildren::No);
    // With nothing awaited, deactivating does not set off the stop action.
    emitting = awaitsStop = false;
}

void ParticleSystem::Play(WithChildren children) {
    if (children == WithChildren::Yes) {
        return ForEachSystem(Owner(), [](ParticleSystem& system) {
            if (system.IsActiveAndEnabled()) system.Play(WithChildren::No);
        });
    }
    // A system that does not loop begins its round again, and the particles already out stay.
    if (emitting && loop) return;
    emitting = awaitsStop = true;
    clock = -startDelay;
    owed = 0;
    // Moves made before the first step then do not count as travel. The empty value also marks
    // that step as the one to prewarm.
    lastPosition.reset();
}

void ParticleSystem::Stop(WithChildren children) {
    // `awaitsStop` stays set, so the stop action still runs once the last particle has gone.
    emitting = false;
    if (children == WithChildren::Yes) ForEachSystem(Owner(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear(WithChildren children) {
    particles.clear();
    bounds = Rect::Nothing();
    if (children == WithChildren::Yes)
        ForEachSystem(Owner(), [](ParticleSystem& system) { system.Clear(WithChildren::No); });
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForEachSystem(Owner(), [&](const ParticleSystem& system) { alive |= system.IsPlaying(); });
    return alive;
}

void ParticleSystem::LateTick() {
    if (IsPlaying()) {
        // Steps through the delay and one longest lifetime, after which births and deaths balance.
        // With no delay and lifetimes up to 2 seconds that is about 30 steps.
        if (emitting && !lastPosition && loop && prewarm) {
            for (float time = 0; time < startDelay + startLifetime.max; time += PREWARM_STEP) Step(PREWARM_STEP);
        }
        Step(Time::Delta());
        Measure();
    }
    // Comes last, as the action may deactivate or destroy the object.
    if (awaitsStop && !IsPlaying() && !IsAlive()) RunStopAction();
}

void ParticleSystem::Step(float delta) {
    // Moving first leaves newborn particles at their birthplace for the frame in which they
    // appear.
    Move(delta);
    if (emitting) RunEmission(delta);
}

void ParticleSystem::Move(float delta) {
    // The exponential makes drag independent of the frame rate: two steps of half a second slow a
    // particle as much as one of a second.
    const float damping = std::exp(-drag * delta);
    // Gravity pulls down the screen however the object is turned.
    const Vec2 down = space == ParticleSpace::World
                          ? Vec2(0, -1)
                          : Normalized(Affine(Owner().WorldMatrix()).Inverse().Direction({0, -1}));
    for (Particle& particle : particles) {
        particle.remainingLifetime -= delta;
        particle.velocity = particle.velocity * damping + down * (gravity * particle.unit * delta);
        Vec2 wander = drift;
        if (sway != 0) {
            const float turnRate = 2 * PI * particle.swayRate, age = particle.lifetime - particle.remainingLifetime;
            // This is the speed of a sine wave of height `sway`, so summing it up carries the
            // particle about that far to either side.
            wander.x += sway * turnRate * std::cos(particle.phase + turnRate * age);
        }
        // Wander moves the particle without entering its velocity, so drag does not act on it and
        // `alignToMotion` ignores it.
        particle.position += (particle.velocity + wander * particle.unit) * delta;
        particle.rotation += particle.spin * delta;
    }
    // Keeps the order of the rest, which Particles() promises.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmission(float delta) {
    const Affine toWorld(Owner().WorldMatrix());
    const Vec2 travel = toWorld.origin - lastPosition.value_or(toWorld.origin);
    lastPosition = toWorld.origin;
    // Travel is counted in the object's own units: at scale 2, moving 3 world units with a rate of
    // 2 owes 3 particles. Travel during the delay earns none, and a scale of zero must not be
    // divided by.
    if (const float unit = toWorld.MaxScale(); clock >= 0 && unit > 0)
        owed += rateOverDistance * glm::length(travel) / unit;

    // A long frame may span the end of one round and the start of the next.
    const float length = std::max(duration, MIN_DURATION);
    // With a duration of 1, a clock at 0.9 and a delta of 0.3, the first pass runs to 1 and, if
    // looping, a second runs from 0 to 0.2.
    for (float end = clock + delta; emitting;) {
        const float until = std::min(end, length);
        const auto fire = [&](float time, int count) {
            // The start is included and the end is not, so a burst on the border of two steps
            // fires once.
            if (clock <= time && time < until) SpawnBurst(count);
        };
        fire(0, burst);
        for (const ParticleBurst& later : bursts) fire(later.time, later.count);
        // Clamped at zero, so the delay earns nothing.
        owed += rate * (std::max(until, 0.f) - std::max(clock, 0.f));
        clock = until;
        if (end < length) break;
        end -= length;
        clock = 0;
        emitting = loop;
    }

    // Spread along the way that the object came, so that a fast one leaves a line and not clumps.
    const int count = static_cast<int>(std::min(owed, static_cast<float>(maxParticles)));
    // Of 2.7 owed, two are born and 0.7 waits. Whole particles above the maximum are dropped, not
    // saved for later.
    owed -= std::floor(owed);
    // Counts down so that the oldest lies furthest back: four particles are born 3/4, 1/2, 1/4 and
    // 0 of the way back.
    for (int i = count - 1; i >= 0; --i)
        Spawn(Random::Cosmetic().Value(), -travel * (static_cast<float>(i) / static_cast<float>(count)));
}

void ParticleSystem::SpawnBurst(int count) {
    // Each takes its own slice of the spread, as plain chance makes lopsided clumps. They are then shuffled, so that
    // they do not overlap in one direction like a fan of cards.
    const int first = ParticleCount();
    // May be negative if the maximum was lowered during play; then nothing is born and the span
    // below is empty.
    count = std::min(count, maxParticles - first);
    // Of four, the second gets a fan between 0.25 and 0.5.
    for (int i = 0; i < count; ++i)
        Spawn((static_cast<float>(i) + Random::Cosmetic().Value()) / static_cast<float>(count));
    // Taken only after the births, as adding particles may move the vector's storage.
    std::span<Particle> born = Particles().subspan(first);
    Random::Cosmetic().Shuffle(born);
}

void ParticleSystem::Spawn(float fan, Vec2 shift) {
    if (ParticleCount() >= maxParticles) return;
    Generator& random = Random::Cosmetic();
    const bool inWorld = space == ParticleSpace::World;
    const Affine toSpace = inWorld ? Affine(Owner().WorldMatrix()) : Affine();
    const Affine fromShape =
        shape.rotation == Vec3(0) ? toSpace : toSpace * Affine(glm::mat4_cast(FromEuler(shape.rotation)));

    // A direction of 90 with a spread of 60 runs from 60 degrees at fan 0 to 120 at fan 1.
    const Vec2 heading = Heading(shape.direction + shape.spread * (fan - 0.5f));
    const Vec2 middle = shape.box * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const float lifetime = startLifetime.Pick();
    // The shift is already in world units, so it is added after the transform. Local particles
    // skip it, as they travel with the object.
    particles.push_back({
        .position = fromShape * (middle + heading * shape.radius.Pick()) + (inWorld ? shift : Vec2(0)),
        .velocity = fromShape.Direction(heading * startSpeed.Pick()),
        .remainingLifetime = lifetime,
        .lifetime = lifetime,
        .size = startSize.Pick(),
        .rotation = startRotation.Pick(),
        .spin = spin.Pick(),
        .color =
            startColor.Evaluate(random.Value()) * (colors.empty() ? Color::White() : colors[AnyIndex(colors.size())]),
        .unit = toSpace.MaxScale(),
        .swayRate = swayRate.Pick(),
        .tumbleRate = tumble.Pick(),
        .phase = random.Range(0.f, 2 * PI),
        .picture = AnyIndex(pictures.size()),
    });
}

void ParticleSystem::Measure() {
    // The furthest that ink reaches from the origin, as a radius, so that any rotation or flip
    // fits. Ink from (-1, -2) to (3, 1) gives the length of (3, 2), about 3.6.
    float reach = 0;
    for (const Picture& picture : pictures)
        reach = std::max(reach, glm::length(glm::max(-picture.InkBounds().min, picture.InkBounds().max)));

    bounds = Rect::Nothing();
    for (const Particle& particle : particles)
        bounds = bounds.Union(Rect::Around(particle.position, Vec2(2 * reach * std::abs(ScaleOf(particle)))));
}

float ParticleSystem::ScaleOf(const Particle& particle) const {
    // The curve is read at 0 at birth and at 1 at the end of life.
    return particle.size * particle.unit * sizeOverLife.Evaluate(1 - particle.remainingLifetime / particle.lifetime);
}

void ParticleSystem::RunStopAction() {
    // Cleared first, so that a listener may call Play and have the next stop awaited.
    awaitsStop = false;
    switch (stopAction) {
        case ParticleStopAction::None: return;
        case ParticleStopAction::Deactivate: return Owner().SetActive(false);
        case ParticleStopAction::Destroy: return Owner().Destroy();
        case ParticleStopAction::Callback:
            return Owner().ForEachComponent<IParticleStopListener>(
                [](IParticleStopListener& listener) { listener.OnParticleSystemStopped(); });
    }
}

void ParticleSystem::Draw(DrawList& list) {
    // The list may have been emptied during play, and the remainder taken below needs at least one
    // picture.
    if (pictures.empty()) return;
    const Affine toWorld = space == ParticleSpace::World ? Affine() : Affine(Owner().WorldMatrix());
    Paint paint = OwnPaint();
    for (const Particle& particle : particles) {
        const float age = particle.lifetime - particle.remainingLifetime, life = Clamp01(age / particle.lifetime);
        paint.tint = color * particle.color * colorOverLife.Evaluate(life);
        if (life < fade.x) paint.tint.a *= life / fade.x;
        // With a fade of 0.3, a particle at 0.85 of its life is half faded. A fade of zero never
        // passes the test, so it is not divided by.
        if (1 - life < fade.y) paint.tint.a *= (1 - life) / fade.y;

        Vec2 scale(ScaleOf(particle));
        if (flipX) scale.x = -scale.x;
        // The height shrinks to nothing and comes back upside down, which looks like turning over.
        if (particle.tumbleRate != 0) scale.y *= std::cos(particle.phase + 2 * PI * particle.tumbleRate * age);
        float rotation = particle.rotation;
        // Angles run anticlockwise from the top: moving up adds 0 and moving right adds -90.
        if (alignToMotion) rotation += std::atan2(-particle.velocity.x, particle.velocity.y) * RAD_TO_DEG;
        // The remainder keeps an index chosen at birth valid if the list has since become shorter.
        list.Draw(pictures[particle.picture % pictures.size()],
                  toWorld * Affine::At(particle.position, rotation, scale), paint);
    }
}

Rect ParticleSystem::LocalBounds() const {
    // World particles are measured in world space, so their bounds are brought back into the
    // object's. Empty bounds are returned untransformed.
    return space == ParticleSpace::Local || bounds.IsEmpty() ? bounds
                                                             : Affine(Owner().WorldMatrix()).Inverse() * bounds;
}

Rect ParticleSystem::WorldBounds() const {
    return space == ParticleSpace::World ? bounds : Drawable::WorldBounds();
}

}  // namespace engine::inline render
