/*
 * Times frames of a scrolling canvas while a simulated finger drags it up and down. The modules
 * start first, then the canvas is built and one frame is run and captured before the timed loop.
 * Each iteration feeds one finger move and runs one frame; the second variant also submits the
 * drawing.
 */
#include <benchmark/benchmark.h>

#include "bench/Props.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace {

using namespace engine;

Object& AddRect(Object* parent, Vec2 size) {
    Object& object = Object::Create("Rect", parent);
    object.AddComponent<RectTransform>().SetSize(size);
    return object;
}

/// A scrolling grid of 120 buttons, each with an icon and a price.
void BuildShop() {
    Object& canvas = AddRect(nullptr, {});
    canvas.AddComponent<Canvas>();
    Object& view = AddRect(&canvas, {2000, 1400});
    view.AddComponent<RectClip>();
    // The height of 0 is only a start: the fitter below sets it from the grid. At most five
    // 400-unit cells fit the width of 2000, so 120 items need 24 rows or more, far taller than the
    // 1400-unit view, which leaves room to scroll.
    Object& list = AddRect(&view, {2000, 0});
    view.AddComponent<ScrollView>().content = list.GetComponent<RectTransform>();
    list.AddComponent<GridLayout>().cellSize = {400, 400};
    list.AddComponent<ContentSizeFitter>().height = true;

    const Picture picture = Picture::FromImage(Image(128, 128, {255, 134, 192, 200}));
    for (int i = 0; i < 120; ++i) {
        Object& item = AddRect(&list, {});
        item.AddComponent<UIImage>().picture = picture;
        item.AddComponent<Button>();
        AddRect(&item, {250, 250}).AddComponent<UIImage>().picture = picture;
        AddRect(&item, {300, 80}).AddComponent<UILabel>().SetText(std::to_string(i * 25));
    }
}

/// The game thread's time for a frame, up to its submission, while a finger drags the shop up and down.
void ScrollingShop(benchmark::State& state) {
    App::Begin();
    StartInputModule();
    StartRenderModule();
    StartUIModule();
    bench::NeedWindow();
    Screen::SetSize(1280, 720);
    BuildShop();
    App::RunFrame(1 / 60.);
    Renderer::Screenshot();

    // The finger goes down once and stays down, so every move in the loop continues the same drag.
    InputFeed::FingerDown(0, {640, 360});
    float angle = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The sine keeps y between 60 and 660, inside the 720-pixel screen. At 0.05 a frame, one
        // full swing takes about 126 frames.
        InputFeed::FingerMove(0, {640, 360 + 300 * std::sin(angle += 0.05f)});
        App::RunFrame(1 / 60.);
        if (state.range(0) == 0) continue;
        Renderer::Draw();
        // Waiting for the drawing to finish stays off the clock, yet it happens in each iteration
        // so that unfinished frames don't pile up and slow later ones.
        state.PauseTiming();
        Renderer::Finish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    App::End();
}
BENCHMARK(ScrollingShop)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
