#pragma once

#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputModule.h"
#include "engine/input/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/render/RenderTest.h"

namespace tests {

MATCHER_P4(Covers, left, bottom, right, top, "") {
    *result_listener << fmt::format("which is {}, {} to {}, {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.05f;
}

/// A screen of the reference size, on which a canvas unit is a pixel.
class UITest : public RenderTest {
protected:
    UITest() {
        Screen::SetSize(2048, 1536);
        StartInputModule();
        StartUIModule();
    }

    /// Makes a canvas with the children of a YAML list, and runs its first frame.
    void Show(std::string_view children) {
        Make(fmt::format("name: Canvas\ncomponents: [RectTransform, Canvas]\nchildren:{}", children));
        RunFrames(1);
    }

    static Object& Named(std::string_view name) { return *Object::Find("Canvas")->FindDescendant(name); }

    template <class T = RectTransform>
    static T& Get(std::string_view name) {
        return Named(name).RequireComponent<T>();
    }

    static Rect RectAt(std::string_view name) { return Get(name).ScreenRect(); }

    static std::string HitAt(Vec2 point) {
        const PointerHit hit = Pointers::Raycast(point);
        return hit ? hit.object->Name() : "";
    }

    /// Comes down and moves evenly, and stays down.
    void Pull(Vec2 from, Vec2 to, int frames) {
        InputFeed::FingerDown(0, from);
        RunFrames(1);
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::FingerMove(0, Lerp(from, to, float(frame) / float(frames)));
            RunFrames(1);
        }
        finger = to;
    }

    void Lift() {
        InputFeed::FingerUp(0, finger);
        RunFrames(1);
    }

    void Tap(Vec2 point) {
        Pull(point, point, 1);
        Lift();
    }

private:
    Vec2 finger{};
};

}  // namespace tests
