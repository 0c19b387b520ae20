#pragma once

#include <string>

#include "engine/rig/Animator.h"
#include "game/Game.h"

namespace game::inline ui {

BOOST_DEFINE_ENUM_CLASS(HintType, HintTapEgg, HintTapGift, HintOther)
BOOST_DEFINE_ENUM_CLASS(HintState, Disable, Enable, Destroy)

/// On a child of an egg or a gift: plays a clip now and then, when the `HintManager` lets it.
class Hint final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;
    void OnDestroyed() override;

    /// An interval or a wait of 0 leaves that one as it is.
    void Init(HintType newType, float newRepeatInterval, float newWaitTime);
    void Enable();
    void Disable() { state = HintState::Disable; }
    void DestroyHint();

    void ResetWaitTimer() { waitTimer = 0; }
    /// Starts a new interval, of a slightly different length.
    void ResetRepeatTimer();

    HintType Kind() const { return type; }

private:
    void DrawInterval(float around);

    Handle<Animator> animator;
    std::string animationClip;
    HintState state = HintState::Disable;
    HintType type = HintType::HintTapEgg;
    float repeatInterval = 10;
    /// Before the first interval begins.
    float waitTime = 5;

    float finalRepeatInterval = 10;
    float repeatIntervalTimer = 0;
    float waitTimer = 0;
};

}  // namespace game::inline ui
