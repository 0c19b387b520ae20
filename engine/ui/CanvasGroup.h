#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Canvas.h"

namespace engine::inline ui {

/// Fades, greys or switches off an object and all below it. `Tween::Alpha` works on it.
class CanvasGroup final : public CanvasScope, public ITinted {
public:
    struct Effect {
        DrawList::Fade fade;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    /// What the groups on and above `object`, which may be null, come to.
    static Effect Combined(const Object* object);

    void Describe(Fields& fields) override;
    bool Enter(DrawList& list) override;
    void Leave(DrawList& list) override;
    bool Admits(Vec2) const override { return blocksRaycasts; }

    Color GetColor() const override { return {1, 1, 1, alpha}; }
    void SetColor(Color value) override { alpha = value.a; }

    /// An invisible group still catches touches.
    float alpha = 1;
    /// How much of their colour all below lose, from 0 to 1: a greyed group keeps its lights and shades only.
    float grey = 0;
    /// While false, the controls below are disabled. Other pointer handlers still get their events.
    bool interactable = true;
    /// While false, touches pass through.
    bool blocksRaycasts = true;
};

}  // namespace engine::inline ui
