#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Picture.h"

namespace engine::inline render {

/// A number that is drawn anew for each particle. Content gives one number or `[min, max]`.
struct FloatRange {
    float min = 0, max = 0;

    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float Pick() const { return min == max ? min : Lerp(min, max, Random::Cosmetic().Value()); }
};

BOOST_DEFINE_ENUM_CLASS(ParticleSpace, Local, World)
BOOST_DEFINE_ENUM_CLASS(ParticleStopAction, None, Deactivate, Destroy, Callback)

/// Where particles are born and which way they leave, in the object's own space.
struct EmitterShape {
    /// They start this far from the middle along their direction: one number gives a ring, `[0, r]` a disc.
    FloatRange radius;
    /// The middle is anywhere in a box of this size.
    Vec2 box{0, 0};
    /// Degrees anticlockwise from the right; directions fan out over `spread` about it.
    float direction = 90;
    float spread = 360;
    /// Turns the whole shape, as an object's angles do: 180 about y mirrors it.
    Vec3 rotation{0, 0, 0};

    void Describe(Fields& fields);
};

struct ParticleBurst {
    float time = 0;
    int count = 0;

    void Describe(Fields& fields);
};

/// All that content says of a particle system (docs/content/effects.md). Any of it may be changed while it plays.
struct ParticleSettings {
    // When
    bool playOnActivation = true;
    bool loop = false;
    /// A looping system starts as if it had long been playing.
    bool prewarm = false;
    float startDelay = 0;
    float duration = 1;
    /// Particles per second, and per unit that the object travels.
    float rate = 0;
    float rateOverDistance = 0;
    /// Particles at the start of each round; `bursts` are further ones.
    int burst = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 300;
    ParticleStopAction stopAction = ParticleStopAction::None;

    // At birth
    EmitterShape shape;
    /// Whether particles move with the object or are left behind by it. They take its scale either way.
    ParticleSpace space = ParticleSpace::World;
    std::vector<Picture> pictures;
    FloatRange startLifetime = 1;
    FloatRange startSpeed = 0;
    /// A multiple of the picture's own size.
    FloatRange startSize = 1;
    FloatRange startRotation = 0;
    bool flipX = false;
    /// Each particle takes a random place on `startColor`, times one of `colors`.
    Gradient startColor;
    std::vector<Color> colors;

    // Through life
    float gravity = 0;
    /// The rate per second at which speed is lost.
    float drag = 0;
    Vec2 drift{0, 0};
    /// Degrees per second.
    FloatRange spin = 0;
    /// How far it wanders to either side, and how many times a second.
    float sway = 0;
    FloatRange swayRate{0.4f, 0.8f};
    /// How many times a second it turns over, like a scrap of paper.
    FloatRange tumble = 0;
    /// Points the picture's top the way it is going.
    bool alignToMotion = false;
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    /// The shares of its life over which it fades in and out.
    Vec2 fade{0, 0.3f};

    void Describe(Fields& fields);
};

}  // namespace engine::inline render

template <>
struct engine::content::Codec<engine::FloatRange> {
    static void Read(engine::FloatRange& target, const Value& value, const Reader& reader);
};
