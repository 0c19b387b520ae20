/*
 * Plays one bath clip on the puppet and lets that clip's events drive two particle spouts. Each
 * spout creates its particles at the first start event, then stops and replays that same object.
 * Stopping the toy's animation destroys both, so the next bath begins with none.
 */
#include "game/room/toys/rides/ToyBathtub.h"

#include "engine/render/effects/ParticleSystem.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"

namespace game::inline room {

namespace {

constexpr float BATH_VOLUME = 0.3f;

}  // namespace

void ToyBathtub::Describe(Fields& fields) {
    PuppetToy::Describe(fields);
    fields.Required("waterParticles", water.particles);
    fields.Required("waterPivot", water.pivot);
    fields.Required("shampooParticles", shampoo.particles);
    fields.Required("shampooPivot", shampoo.pivot);
}

void ToyBathtub::EndEquip() {
    ToyBase::EndEquip();
    PlaySound(Sounds::Bathtub, BATH_VOLUME);
    // The stay takes its length from the clip, so a longer or shorter clip needs no other change.
    timeInToy = animList->PlayAnimation(ToyAnimation::Active, Playback::Once).Duration();
    animal->PlayAnimation(Animations::Bathtub, Playback::Once, Direction::Right);
    animal->PlayAnimation(Animations::Idle, Playback::Loop, Direction::Right, {.isInToy = true});
}

void ToyBathtub::StopToyAnimation() {
    PuppetToy::StopToyAnimation();
    water.Clear();
    shampoo.Clear();
}

void ToyBathtub::OnClipEvent(std::string_view name) {
    if (name == "waterParticleStart") water.TurnOn();
    if (name == "waterParticleEnd") water.TurnOff();
    if (name == "shampooParticleStart") shampoo.TurnOn();
    if (name == "shampooParticleEnd") shampoo.TurnOff();
}

void ToyBathtub::Spout::TurnOn() {
    // Only the first start creates an object. Later ones replay it, so repeated events don't pile
    // up copies under the pivot.
    if (!running) {
        running = Instantiate(particles, pivot.Get());
    } else if (auto* const system = running->GetComponentInChildren<ParticleSystem>()) {
        system->Play();
    }
}

void ToyBathtub::Spout::TurnOff() const {
    // The object is kept, for `TurnOn` to replay and `Clear` to destroy. An end event without a
    // start does nothing.
    if (auto* const system = running ? running->GetComponentInChildren<ParticleSystem>() : nullptr) system->Stop();
}

void ToyBathtub::Spout::Clear() {
    if (running) std::exchange(running, nullptr)->Destroy();
}

}  // namespace game::inline room
