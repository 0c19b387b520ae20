#pragma once

#include "engine/core/Component.h"
#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

/// Scrolls the room for as long as a finger holds it.
class NavBtn final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void Tick() override;
    void OnDeactivated() override { touch = nullptr; }
    void OnTouch(const SharedTouch& finger) override { touch = finger; }

private:
    /// In world units a second; negative scrolls to the left.
    float speed = 0;
    SharedTouch touch;
};

}  // namespace game::inline frame
