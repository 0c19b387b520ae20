/*
 * Small props shared by the drawing benchmarks: flat pictures, an offscreen window and a particle
 * fountain.
 */
#include "bench/Props.h"

#include <optional>

#include "engine/platform/Window.h"
#include "engine/render/Image.h"

namespace bench {

using namespace engine;

Picture Blob(int pixels, float units) {
    // The last argument is pixels per unit: 96 pixels across 0.8 units make 120.
    return Picture::FromImage(Image(pixels, pixels, {255, 134, 192, 200}), pixels / units);
}

void NeedWindow() {
    // Static, so the window outlives this call and serves later benchmarks in the process.
    static std::optional<Window> window;
    if (!Window::Current()) window.emplace(WindowOptions{.offscreen = true});
}

void MakeFountain(ParticleSystem& system, const Picture& sparkle) {
    system.pictures = {sparkle};
    system.loop = system.prewarm = true;
    system.rate = 50;
    system.startSpeed = {1, 2};
    system.spin = {-90, 90};
    system.gravity = 1;
    system.sway = 0.1f;
}

}  // namespace bench
