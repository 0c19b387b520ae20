#pragma once

#include "engine/render/text/Text.h"
#include "engine/ui/graphics/UILabel.h"
#include "game/ui/timers/GenericTimer.h"

namespace game::inline ui {

/// A `GenericTimer` that shows the time left, in the world or on a canvas.
class TextTimer final : public GenericTimer {
public:
    void Describe(Fields& fields) override;
    void Begin() override;
    void Reset(bool startOver) override;
    void End() override;

private:
    void UpdateCurrentTime() override;
    void UpdateText();
    void Write(const std::string& text);

    Handle<Text> textWorldSpace;
    Handle<UILabel> textCanvasSpace;
    float textSymbolSize = 2.5f;
    /// "4:05" in place of "04:05".
    bool singleMinuteFormat = false;

    float updateTime = 0;
};

}  // namespace game::inline ui
