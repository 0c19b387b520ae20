#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline ui {

/// The pulsing mark on whatever has something new. It can be shown and hidden before its object was ever active.
class ExclamationMark final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("autoShow", autoShow); }
    void OnCreated() override;

    void Appear();
    void Hide(float delay = 0);
    bool IsShowing() const { return isShowing; }

private:
    bool autoShow = false;
    bool isShowing = false;
};

}  // namespace game::inline ui
