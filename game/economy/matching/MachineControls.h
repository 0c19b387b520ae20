#pragma once

#include "engine/input/PointerEvent.h"
#include "game/creatures/MachinePod.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline creatures {
class MergeHintAnimal;
}

namespace game::inline economy {

class Machine;
class PopupMatchingHint;

/// A button in the world. A finger that lifts close to where it came down has clicked it.
class MachineButton : public Component, public ITouchable {
public:
    /// In pixels.
    static constexpr float SLOP = 50;

    void OnTouch(const SharedTouch& finger) override;
    void Tick() override;

protected:
    virtual void OnClicked() = 0;

private:
    SharedTouch touch;
    Vec2 clickPos{0};
};

class ButtonMachineStart final : public MachineButton {
public:
    void Describe(Fields& fields) override;

private:
    void OnClicked() override;

    Handle<Machine> machine;
};

/// While the hint is up, a tap on the empty pod fetches the creature that is suggested for it.
class MatchingMachinePod final : public MachinePod, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<PopupMatchingHint> matchingHint;
    Handle<MergeHintAnimal> hintAnimal;
    bool canClick = true;
};

}  // namespace game::inline economy
