/*
 * Runs the collapse of a platform and its response to a landing. While `hasAnimal` is set on a
 * collapsing platform, Tick advances a timer, drops the parts one after another and finally asks
 * OnCollapse whether the creature fell. The timer is never reset, so a creature that leaves and
 * returns finds the collapse where it stopped.
 */
#include "game/minigames/jumper/field/JumperPlatformV2.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline minigames {

namespace {

constexpr float BREAK_TORQUE = 4;
constexpr float BREAK_IMPULSE = 1;
constexpr Vec3 SQUASHED{1.14f, 0.74f, 1};
constexpr float RECOVERY_TIME = 0.6f;

}  // namespace

void JumperPlatformV2::Describe(Fields& fields) {
    fields.Optional("isBroken", isBroken);
    fields.Optional("isFake", isFake);
    fields.Optional("isCollapsing", isCollapsing);
    fields.Optional("collapseTime", collapseTime);
    fields.Optional("brokenParts", brokenParts);
    fields.Optional("cushion", cushion);
    fields.Optional("landingFX", landingFX);
}

void JumperPlatformV2::Validate() {
    // Tick divides by `collapseTime` and spreads the parts over it.
    if (isCollapsing && (brokenParts.empty() || collapseTime <= 0))
        throw ContentError("a collapsing platform needs brokenParts and a collapseTime");
}

void JumperPlatformV2::Tick() {
    if (!isCollapsing || !hasAnimal) return;
    collapseTimer += Time::Delta();
    // With 4 parts and 2 seconds, 1.1 seconds make 2.2 parts due, so two have dropped. The clamp
    // keeps the index within the list, and the loop catches up after a long frame.
    const float partsDue = Clamp01(collapseTimer / collapseTime) * brokenParts.size();
    while (partsBroken + 1 <= partsDue) BreakPart(partsBroken++);
    // Asked again each tick until the answer is true, since `hasAnimal` stays set until then.
    if (collapseTimer >= collapseTime && OnCollapse && OnCollapse(*this)) hasAnimal = false;
}

void JumperPlatformV2::BreakPart(size_t index) const {
    SoundController::PlaySound(Sounds::GroundBreak);
    Body2D& part = *brokenParts[index];
    // A kinematic body ignores forces, so this must come before them.
    part.SetKinematic(false);
    part.AddForce({0, -BREAK_IMPULSE}, ForceMode::Impulse);
    // Neighbouring parts spin in opposite directions.
    part.AddTorque(index % 2 ? BREAK_TORQUE : -BREAK_TORQUE, ForceMode::Impulse);
}

void JumperPlatformV2::PlayLanding() const {
    // Placed under the platform's parent, so the effect is not destroyed along with the platform.
    if (landingFX) Instantiate(landingFX, Owner().Position(), Owner().Parent());
    if (!cushion) return;
    cushion->SetLocalScale(SQUASHED);
    Tween::Scale(*cushion, 1.f, RECOVERY_TIME).Ease(Ease::OutElastic);
}

}  // namespace game::inline minigames
