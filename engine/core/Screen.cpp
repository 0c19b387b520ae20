/*
 * Keeps the screen's measures in global state for the host to set; a changed size raises the
 * event, a changed dpi does not.
 */
#include "engine/core/Screen.h"

#include "engine/core/Global.h"

namespace engine::inline core {
namespace {

struct State {
    Vec2 size{1280, 720};
    float dpi = 96;
    Event<> onResized;
};

}  // namespace

Vec2 Screen::Size() {
    return Global<State>().size;
}

float Screen::Dpi() {
    return Global<State>().dpi;
}

void Screen::SetSize(int width, int height) {
    // At least 1 by 1, so Aspect does not divide by zero.
    const Vec2 size = glm::max(Vec2(width, height), 1.f);
    if (std::exchange(Global<State>().size, size) != size) OnResized().Raise();
}

void Screen::SetDpi(float dpi) {
    Global<State>().dpi = dpi;
}

Event<>& Screen::OnResized() {
    return Global<State>().onResized;
}

}  // namespace engine::inline core
