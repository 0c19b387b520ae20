#pragma once

#include "engine/ui/graphics/UILabel.h"
#include "game/minigames/jumper/ui/JumperProgressBar.h"
#include "game/ui/hints/HintHand.h"

namespace game::inline minigames {

/// What lies over a run. The two jump buttons only show where to tap: the run reads the whole screen.
class JumperUIController final : public Component {
public:
    void Describe(Fields& fields) override;

    JumperProgressBar& ProgressBar() const { return *progressBar; }
    bool IsProgressDisabled() const { return !progressBar->Owner().IsActiveSelf(); }

    void TryRemoveStartText() const { textStartGame->SetActive(false); }
    /// Until the first jump, a hand keeps tapping the button of that side, -1 or 1, which gives under it as if it
    /// were pressed; `onTap` answers each tap in the world.
    void ShowStartHint(int side, std::function<void()> onTap);
    void HideStartHint();
    void SetTextScore(int score) const { textScore->SetText(std::to_string(score)); }
    /// The jump buttons and the back button.
    void SetControlsVisible(bool visible) const;
    /// Lets the button of that side, -1 or 1, give as if it had been pressed.
    void PressJumpButton(int side) const;

    /// Points out where to jump, unless the player is quick to go on. The pointer makes room for a tall item.
    void ShowNextStep(Vec3 position, bool hasTallItem);
    void HideNextStep() const;

private:
    Handle<Object> backButton, btnLeft, btnRight, textStartGame;
    Handle<JumperProgressBar> progressBar;
    Handle<UILabel> textScore;
    Handle<HintHand> hintHand;
    /// In the world.
    Handle<Object> nextStep, pointer;
    float nextStepDelay = 0.5f;

    TaskHandle showNextStep;
    TaskHandle beckoning;
    Subscription hintTaps;

    Task Beckon(Handle<Object> button);
};

}  // namespace game::inline minigames
