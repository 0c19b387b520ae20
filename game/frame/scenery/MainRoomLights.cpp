/*
 * Fades the room's spotlights in and out and swings them. TurnOn and TurnOff pass through each
 * light's Show or Hide to FadeTo, whose tween drives the virtual SetAlpha. The swinging flag
 * changes only when a fade completes, so a light starts to swing once it is fully shown, and one
 * that swings goes on while it fades out.
 */
#include "game/frame/scenery/MainRoomLights.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace game::inline frame {

void SpotlightRotator::Describe(Fields& fields) {
    fields.Optional("rotationAmount", rotationAmount);
    fields.Optional("rotationSpeed", rotationSpeed);
}

void SpotlightRotator::OnStarted() {
    // Only z is kept, as Tick sets the other two angles to 0.
    startingRotation = Owner().LocalAngles().z;
}

void SpotlightRotator::Tick() {
    time += Time::Delta() * rotationSpeed;
    // The sine runs from -1 to 1, so a start of 40 with an amount of 15 swings between 25 and 55.
    Owner().SetLocalAngles({0, 0, startingRotation + std::sin(time) * rotationAmount});
}

void RoomSpotlight::Describe(Fields& fields) {
    SpotlightRotator::Describe(fields);
    fields.Required("sr", sr);
    fields.Optional("allowRotation", allowRotation);
}

void RoomSpotlight::OnCreated() {
    // This must be read before SetAlpha overwrites it with 0, or the light could never be shown
    // again.
    fullAlpha = sr->color.a;
    SetAlpha(0);
}

void RoomSpotlight::Tick() {
    // The swing's clock stands still with it, so the motion later resumes at the angle where it
    // stopped.
    if (swinging) SpotlightRotator::Tick();
}

void RoomSpotlight::Show(float time, float delay) {
    FadeTo(1, time, delay, allowRotation);
}

void RoomSpotlight::Hide(float time) {
    FadeTo(0, time, 0, false);
}

void RoomSpotlight::SetAlpha(float shown) {
    fraction = shown;
    sr->color.a = fullAlpha * shown;
}

void RoomSpotlight::FadeTo(float target, float time, float delay, bool thenSwing) {
    // Two fades at once would both write the alpha. The new one starts from the present fraction,
    // so a Hide halfway through a Show does not jump.
    Tween::CancelAll(Owner());
    Tween::Value(Owner(), fraction, target, time, [this](float shown) { SetAlpha(shown); })
        .Delay(delay)
        .OnComplete([this, thenSwing] { swinging = thenSwing; });
}

void BigSpotlight::Describe(Fields& fields) {
    RoomSpotlight::Describe(fields);
    fields.Required("sr2", sr2);
}

void BigSpotlight::OnCreated() {
    // This comes before the base call, which reaches the override of SetAlpha below and darkens
    // both sprites.
    fullAlpha2 = sr2->color.a;
    RoomSpotlight::OnCreated();
}

void BigSpotlight::SetAlpha(float shown) {
    RoomSpotlight::SetAlpha(shown);
    sr2->color.a = fullAlpha2 * shown;
}

void MainRoomLights::TurnOn(float showTime, float showDelay) {
    if (!Instance()) return;
    Instance()->isShowing = true;
    for (RoomSpotlight* light : Instance()->spotlights) light->Show(showTime, showDelay);
}

void MainRoomLights::TurnOff(float hideTime) {
    if (!Instance()) return;
    Instance()->isShowing = false;
    for (RoomSpotlight* light : Instance()->spotlights) light->Hide(hideTime);
}

void MainRoomLights::Describe(Fields& fields) {
    fields.Required("spotlights", spotlights);
}

}  // namespace game::inline frame
