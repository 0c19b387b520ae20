/*
 * Binds the settings of particle systems to their names in content. Only a burst's count and the
 * system's pictures must be given; the rest keep the defaults of their structs. A range is read
 * from one number or a pair.
 */
#include "engine/render/effects/ParticleSettings.h"

void engine::content::Codec<engine::FloatRange>::Read(FloatRange& target, const Value& value, const Reader& reader) {
    // A plain 3 fills both ends and always picks 3; `[1, 2]` becomes min 1 and max 2. The ends are
    // not put in order.
    const Vec2 ends = value.IsScalar() ? Vec2(ReadAs<float>(value, reader)) : ReadAs<Vec2>(value, reader);
    target = {ends.x, ends.y};
}

namespace engine::inline render {

void EmitterShape::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("box", box);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("rotation", rotation);
}

void ParticleBurst::Describe(Fields& fields) {
    fields.Optional("time", time);
    // The time may be left out, which puts the burst at the start of the round.
    fields.Required("count", count);
}

void ParticleSettings::Describe(Fields& fields) {
    fields.Optional("playOnActivation", playOnActivation);
    fields.Optional("loop", loop);
    fields.Optional("prewarm", prewarm);
    fields.Optional("startDelay", startDelay);
    fields.Optional("duration", duration);
    fields.Optional("rate", rate);
    fields.Optional("rateOverDistance", rateOverDistance);
    fields.Optional("burst", burst);
    fields.Optional("bursts", bursts);
    fields.Optional("maxParticles", maxParticles);
    fields.Optional("stopAction", stopAction);

    fields.Optional("shape", shape);
    fields.Optional("space", space);
    // ParticleSystem::Validate also turns down a list that is given but empty.
    fields.Required("pictures", pictures);
    fields.Optional("startLifetime", startLifetime);
    fields.Optional("startSpeed", startSpeed);
    fields.Optional("startSize", startSize);
    fields.Optional("startRotation", startRotation);
    fields.Optional("flipX", flipX);
    fields.Optional("startColor", startColor);
    // Left empty, the particles take their colour from `startColor` alone, as Spawn then
    // multiplies by white.
    fields.Optional("colors", colors);

    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("drift", drift);
    fields.Optional("spin", spin);
    fields.Optional("sway", sway);
    fields.Optional("swayRate", swayRate);
    fields.Optional("tumble", tumble);
    fields.Optional("alignToMotion", alignToMotion);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("colorOverLife", colorOverLife);
    fields.Optional("fade", fade);
}

}  // namespace engine::inline render
