#include "engine/render/Renderer.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Screen.h"
#include "engine/platform/RenderThread.h"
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
    Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics() {
        if (device->IsAlive()) Window::Current()->Render().Post([device = device] { device->Release(); });
    }

    /// Both are shared with the frame in flight on the render thread, which keeps them until it is drawn.
    std::shared_ptr<GpuDevice> device = std::make_shared<GpuDevice>();
    /// The frame last handed over; the batcher records the next one meanwhile.
    std::shared_ptr<FrameGeometry> drawn = std::make_shared<FrameGeometry>();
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
    if (!graphics || !graphics->device->IsAlive()) graphics.emplace();
    return *graphics;
}

}  // namespace

void Renderer::AddOverlay(std::function<void(DrawList&)> draw, int order) {
    Global<State>().overlays.emplace(order, std::move(draw));
}

void Renderer::Draw() {
    State& state = Global<State>();
    Graphics& graphics = CurrentGraphics();
    auto& [device, drawn, textures, batcher, list] = graphics;
    const glm::ivec2 size(Screen::Size());
    Window& window = *Window::Current();
    if (window.IsOffscreen() && window.Size() != size) window.Resize(size.x, size.y);

    // So that the textures let go of give back their memory before the pictures of this frame take theirs.
    if (textures.BeginFrame()) window.Render().Post([device = device] { device->ReleaseDeletedTextures(); });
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
    RenderThread& render = window.Render();
    // The frame before may still be drawing from the buffer that this one is handed over in.
    render.AwaitFrame();
    batcher.SwapFrame(*drawn);
    render.PostFrame(
        [&window, device = device, frame = drawn, size, background = camera ? camera->background : Color::Black()] {
            window.BindFramebuffer();
            device->Draw(*frame, size, background);
        });
    state.stats = {.drawCalls = static_cast<int>(drawn->batches.size()),
                   .triangles = static_cast<int>(drawn->indices.size() / 3),
                   .textureMb = static_cast<float>(textures.Bytes()) / (1 << 20)};
}

void Renderer::Finish() {
    const std::shared_ptr<GpuDevice> device = CurrentGraphics().device;
    Window::Current()->Render().Call([&] { device->Finish(); });
}

Image Renderer::Screenshot() {
    Draw();
    const std::shared_ptr<GpuDevice> device = CurrentGraphics().device;
    return Window::Current()->Render().Call(
        [&, size = glm::ivec2(Screen::Size())] { return device->ReadPixels(size); });
}

RenderStats Renderer::Stats() {
    return Global<State>().stats;
}

}  // namespace engine::inline render
