/*
 * Connects the UI to the engine at start: it registers the component types with the content
 * system, then hangs the canvases and the layout on the frame's phases, the renderer and pointer
 * input. It keeps no state of its own.
 */
#include "engine/ui/UIModule.h"

#include "engine/content/ContentTypes.h"
#include "engine/core/App.h"
#include "engine/input/Pointers.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/PointerActions.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/UIImage.h"
#include "engine/ui/graphics/UILabel.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::inline ui {

void StartUIModule() {
    // Concrete types are registered, not their shared bases: CanvasGroup is here, while
    // CanvasScope, which has pure virtual methods, is not.
    ContentTypes::AddComponents<RectTransform, Canvas, CanvasGroup>();
    ContentTypes::AddComponents<UIImage, UILabel, RectClip, PictureMask>();
    ContentTypes::AddComponents<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement>();
    ContentTypes::AddComponents<ContentSizeFitter, AspectFitter>();
    ContentTypes::AddComponents<Button, Toggle, Slider, Scrollbar, ScrollView, PointerActions>();

    // Canvases also follow the screen before the ticks, so that game code never sees their old size.
    App::On(Phase::Input, &Canvas::FitAll);
    App::On(Phase::Layout, &Layout::Step);
    // Drawing and touch both go through Canvas, so what is hit is decided by the same canvases
    // that are drawn.
    Renderer::AddOverlay(&Canvas::DrawAll);
    Pointers::AddRaycaster(RaycastLayer::UI, &Canvas::Raycast);
}

}  // namespace engine::inline ui
