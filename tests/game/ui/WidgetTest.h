#pragma once

#include "engine/audio/Audio.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"

namespace tests {

/// The whole game with sound but no scene, and a finger.
class WidgetTest : public GameTest {
protected:
    WidgetTest() { Make("template: audio/sound-controller"); }

    /// Makes these children, a YAML list, on a canvas of their own.
    static Object& MakeUI(const std::string& children) {
        return Make("{name: Screen, components: [RectTransform, Canvas], children: " + children + "}");
    }

    /// The first object of that name, active or not.
    static Object& Named(std::string_view name) {
        for (Object* root : Object::Roots()) {
            if (Object* found = root->Name() == name ? root : root->FindDescendant(name)) return *found;
        }
        throw std::runtime_error("no object is called " + std::string(name));
    }

    template <class T>
    static T& On(std::string_view name) {
        return Named(name).RequireComponent<T>();
    }

    static float ScaleOf(std::string_view name) { return Named(name).LocalScale().x; }
    static Vec2 MiddleOf(std::string_view name) { return On<RectTransform>(name).ScreenRect().Center(); }

    static void Press(Vec2 at) {
        InputFeed::FingerDown(0, at);
        RunFrames(2);
    }

    static void Lift(Vec2 at) {
        InputFeed::FingerUp(0, at);
        RunFrames(2);
    }

    static void Tap(std::string_view name) {
        const Vec2 at = MiddleOf(name);
        Press(at);
        Lift(at);
    }

    /// How many sounds have started since the last call.
    static size_t SoundsStarted() { return Audio::TakeStarted().size(); }
};

}  // namespace tests
