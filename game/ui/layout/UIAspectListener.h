#pragma once

#include "engine/core/Global.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"

namespace game::inline ui {

struct UIElementSettings {
    void Describe(Fields& fields);
    void ApplyTo(RectTransform& rect) const;

    Vec2 position{0}, size{0};
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    /// The corners' offsets from the anchors. A `left` or `right` of 0 leaves that side as `size` put it.
    float top = 0, bottom = 0, left = 0, right = 0;
};

/// Places a rectangle one way on wide screens and another on narrow ones, or only on narrow ones beside a neighbour
/// that it makes room for.
class UIAspectListener final : public Component {
public:
    /// To be raised when a neighbour that others make room for arrives (a neighbour leaves only with its room).
    static Event<>& OnNeighboursChanged() { return Global<Events>().neighboursChanged; }

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void UpdateRect();
    /// Places the rectangle as the screen's shape asks, wherever it has been moved since.
    void Apply();

private:
    struct Events {
        Event<> neighboursChanged;
    };

    static constexpr float SIXTEEN_NINE = 16.f / 9;

    bool IsNarrow() const;
    bool HasNeighbour() const;

    Handle<RectTransform> rectTransform;
    /// The narrowest screen that counts as wide.
    float targetAspect = SIXTEEN_NINE;
    /// Takes the main camera's `minAspect` for `targetAspect`: narrow is where that camera sees more above.
    bool followCamera = false;
    UIElementSettings targetSettings, minAspectSettings;
    /// When set, the narrow place is taken only while an object of this name is in the scene: on a narrow screen
    /// without it, the wide place is kept.
    std::string makesRoomFor;

    float aspect = 0;
    bool hadNeighbour = false;
};

}  // namespace game::inline ui
