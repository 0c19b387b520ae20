/*
 * Opens the dance battle from a click on the bubble or on its play button, and pulses that button
 * to draw the eye.
 */
#include "game/room/dancing/DanceMinigameHint.h"

#include "game/ui/games/GamesPopup.h"

namespace game::inline room {

void DanceMinigameHint::Describe(Fields& fields) {
    AnimatableButton::Describe(fields);
    fields.Required("playBtn", playBtn);
}

void DanceMinigameHint::OnCreated() {
    AnimatableButton::OnCreated();
    for (Event<>* click : {&OnClick, &playBtn->OnClick})
        Listen(*click, [] { GamesPopup::OnGameClick(GamesList::Dancing); });
    if (!SceneExists(GamesPopup::SceneOf(GamesList::Dancing))) Owner().SetActive(false);
}

void DanceMinigameHint::PulsatePlay() {
    // While a pulse is running, another call changes nothing, so pulses don't pile up.
    if (!Tween::IsTweening(playBtn->Owner())) Tween::Scale(playBtn->Owner(), 1.3f, 0.25f).PingPong(3);
}

void DanceMinigameHint::ResetHint() {
    // Cancelled first, or a running pulse would overwrite the scale of 1.
    Tween::CancelAll(playBtn->Owner());
    playBtn->Owner().SetLocalScale(1);
}

}  // namespace game::inline room
