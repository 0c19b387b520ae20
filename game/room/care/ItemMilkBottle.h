#pragma once

#include "engine/rig/Animator.h"
#include "game/room/care/ItemBehaviour.h"

namespace game::inline room {

enum class ShowState { Delay, Show, Hide };

/// Feeds a hungry newborn when it is let go over it or its bubble, or just held there for a moment.
class ItemMilkBottle final : public ItemBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;
    void OnTouch(const SharedTouch& touch) override;
    /// It also beckons, until it is touched.
    void PlayAttentionEffect() override;

    void Show();
    /// The very first time it lets the player wonder for a while, and then makes an entrance.
    void ShowWithDelay();
    void Hide();
    bool IsShown() const { return showState == ShowState::Show; }

private:
    void DraggingUpdate() override;
    bool TryConsume() override;

    std::string tagFilter = "AnimalBaby";
    Handle<Animator> animator;
    std::string attentionAnim;
    float delay = 4;

    ShowState showState = ShowState::Hide;
    float delayTimer = 0;
    float holdTimer = 0;
};

}  // namespace game::inline room
