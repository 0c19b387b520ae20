#include "game/frame/startup/Loader.h"

#include "engine/content/Fields.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Time.h"

namespace game::inline frame {

namespace {

/// Where the progress of a load stops while its activation is held back.
constexpr float READY = 0.9f;

}  // namespace

void Loader::Describe(Fields& fields) {
    fields.Required("progressBarHolder", progressBarHolder);
    fields.Required("progressBar", progressBar);
    fields.Required("animator", animator);
    fields.Optional("animName", animName);
    fields.Optional("sceneToLoad", sceneToLoad);
}

void Loader::OnCreated() {
    progressBarHolder->SetActive(false);
}

void Loader::Tick() {
    if (progressBarHolder->IsActiveSelf() || animator->CurrentState() == animName) return;
    progressBarHolder->SetActive(true);
    progressBar->SetValue(0);
    Listen(progressBar->OnDone, SceneManager::AllowActivation);
    Start(LoadMap());
}

Task Loader::LoadMap() {
    co_await NextFrame();
    SceneManager::LoadInBackground(static_cast<int>(sceneToLoad), false);

    // The bar trails the load, and closes in ever faster once that is ready: it is full within a second.
    for (float easing = 0; progressBar->Value() < 1;) {
        const float progress = SceneManager::Progress();
        easing = (progress < READY ? 0 : easing) + Time::Delta();
        progressBar->SetValue(Lerp(progressBar->Value(), Clamp01(progress / READY), easing));
        co_await NextFrame();
    }
}

}  // namespace game::inline frame
