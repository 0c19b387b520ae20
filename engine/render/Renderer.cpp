#include "engine/render/Renderer.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/render/gpu/Batcher.h"
#include "engine/render/gpu/GpuDevice.h"
#include "engine/render/gpu/TextureCache.h"

namespace engine::inline render {
namespace {

/// All that belongs to one window.
struct Graphics {
    GpuDevice device;
    TextureCache textures;
    Batcher batcher;
    DrawList list{batcher, textures};
};

struct State {
    std::multimap<int, std::function<void(DrawList&)>> overlays;
    std::optional<Graphics> graphics;
    RenderStats stats;
};

Graphics& CurrentGraphics() {
    if (!Window::Current()) throw std::logic_error("nothing can be drawn without a window");
    std::optional<Graphics>& graphics = Global<State>().graphics;
    if (!graphics || !graphics->device.IsAlive()) graphics.emplace();
    return *graphics;
}

}  // namespace

void Renderer::AddOverlay(std::function<void(DrawList&)> draw, int order) {
    Global<State>().overlays.emplace(order, std::move(draw));
}

void Renderer::Draw() {
    State& state = Global<State>();
    auto& [device, textures, batcher, list] = CurrentGraphics();
    const glm::ivec2 size(Screen::Size());
    if (Window& window = *Window::Current(); window.IsOffscreen() && window.Size() != size)
        window.Resize(size.x, size.y);

    textures.BeginFrame();
    const Camera* camera = Camera::Main();
    const auto drawAll = [&] {
        batcher.BeginFrame(size);
        if (camera) {
            list.BeginPass(camera->WorldToScreenTransform());
            Stage::Get().Draw(list, *camera);
        }
        for (const auto& overlay : state.overlays) {
            list.BeginPass({});
            Guarded([&] { overlay.second(list); });
        }
    };
    // Once to learn which pictures are new, if any: they are then read side by side, and the frame drawn again.
    textures.SetDeferring(true);
    drawAll();
    textures.SetDeferring(false);
    if (textures.LoadDeferred()) drawAll();

    textures.EndFrame();
    const FrameGeometry& frame = batcher.Frame();
    device.Draw(frame, size, camera ? camera->background : Color::Black());
    state.stats = {.drawCalls = static_cast<int>(frame.batches.size()),
                   .triangles = static_cast<int>(frame.indices.size() / 3),
                   .textureMb = static_cast<float>(textures.Bytes()) / (1 << 20)};
}

void Renderer::Finish() {
    CurrentGraphics().device.Finish();
}

Image Renderer::Screenshot() {
    Draw();
    return CurrentGraphics().device.ReadPixels(Screen::Size());
}

RenderStats Renderer::Stats() {
    return Global<State>().stats;
}

}  // namespace engine::inline render
