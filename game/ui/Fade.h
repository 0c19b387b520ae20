#pragma once

#include <optional>

#include "engine/ui/graphics/UIImage.h"
#include "game/Game.h"

namespace game::inline ui {

/// A dim layer that switches between a colour and clear, from one frame to the next.
class Fade final : public Component {
public:
    /// The one created last.
    static Handle<Fade> Instance();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

    /// Puts the layer behind `parent`'s child number `index`.
    void SetParent(Object& parent, int index);
    /// It catches touches while faded in. Asked for both in one frame, it shows the colour.
    void InstantFade(bool fadeIn);

private:
    Handle<UIImage> bg;
    Color fadedIn;

    std::optional<Color> pending;
};

}  // namespace game::inline ui
