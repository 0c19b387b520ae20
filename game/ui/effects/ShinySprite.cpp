/*
 * Moves a material's scroll from one side to the other at intervals. `SetValues` sets the shader
 * and a random first wait, then `Tick` counts down and starts each sweep.
 */
#include "game/ui/effects/ShinySprite.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game::inline ui {

void ShinySprite::Describe(Fields& fields) {
    fields.Optional("sr", sr);
    fields.Optional("duration", duration);
    fields.Optional("timeInterval", timeInterval);
    fields.Optional("xScroll", xScroll);
    fields.Optional("yScroll", yScroll);
}

void ShinySprite::Tick() {
    if (!sr) return;
    timer -= Time::Delta();
    if (timer > 0) return;

    // Counted from the start of a sweep: with a duration of 1 and an interval of 4, the streak
    // rests for 3 seconds.
    timer = timeInterval;
    Rest();
    // With only `xScroll` set this runs from (-1, 0) to (1, 0).
    sweep = Tween::Value(Owner(), -Direction(), Direction(), duration, [this](Vec2 scroll) {
                if (sr) sr->material.scroll = scroll;
            }).Ease(Ease::InSine);
}

void ShinySprite::SetValues(Handle<Drawable> sprite, float sweepDuration, float interval) {
    sr = sprite;
    duration = sweepDuration;
    timeInterval = interval;
    if (sr) sr->material.shader = Shader::Shine;
    Rest();
    SetDelay();
}

void ShinySprite::SetDelay() {
    timer = Random::Cosmetic().Range(0.f, timeInterval);
}

void ShinySprite::Rest() {
    sweep.Cancel();
    if (sr) sr->material.scroll = -Direction();
}

}  // namespace game::inline ui
