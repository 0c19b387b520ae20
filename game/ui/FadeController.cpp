/*
 * Moves the cover's alpha at a signed rate, positive to cover and negative to uncover. Begin only
 * records the fade on the live instance; Tick carries it out, then rests at rate 0.
 */
#include "game/ui/FadeController.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "game/ui/popups/GlobalMessage.h"

namespace game::inline ui {

void FadeController::FadeIn(std::function<void()> callback, float fadeSpeedMultiplier) {
    Begin(fadeSpeedMultiplier, std::move(callback));
}

void FadeController::FadeOut(std::function<void()> callback, float fadeSpeedMultiplier) {
    GlobalMessage::Hide();
    Begin(-fadeSpeedMultiplier, std::move(callback));
}

void FadeController::Begin(float alphaPerSecond, std::function<void()> callback) {
    if (const auto self = Instance()) {
        // A finished uncovering leaves the image's object inactive, so it must be switched on
        // again.
        self->imgFade->Owner().SetActive(true);
        self->rate = alphaPerSecond;
        self->onFinished = std::move(callback);
    } else if (callback) {
        callback();
    }
}

void FadeController::Describe(Fields& fields) {
    fields.Required("imgFade", imgFade);
}

void FadeController::OnCreated() {
    Singleton::OnCreated();
    imgFade->color.a = fade;
}

void FadeController::Tick() {
    if (rate == 0) return;
    // The clamp makes the end exactly 0 or 1, which the equality test below relies on. At a rate
    // of 2 a full fade takes half a second.
    fade = Clamp01(fade + rate * Time::Delta());
    imgFade->color.a = fade;
    if (fade != (rate > 0 ? 1 : 0)) return;

    // All is settled before the callback, which may begin the next fade.
    imgFade->Owner().SetActive(rate > 0);
    rate = 0;
    if (const auto callback = std::exchange(onFinished, {})) callback();
}

}  // namespace game::inline ui
