/*
 * Keeps a list of the active layout controllers and runs them from the outermost objects inwards.
 * Step rebuilds the layout, repeats that once if resizing was reported, and then calls AfterLayout
 * on the controllers. Within a rebuild the whole horizontal pass precedes the vertical one, since
 * heights such as that of wrapped text depend on widths.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::inline ui {
namespace {

struct Entry {
    LayoutController* controller;
    int depth = 0;
};

struct State {
    std::vector<Entry> active;
    /// A copy of `active` that is safe while listeners switch controllers on and off.
    std::vector<Handle<LayoutController>> finishing;
};

int Depth(const Object& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

void SortParentsFirst(std::vector<Entry>& entries) {
    for (Entry& entry : entries) entry.depth = Depth(entry.controller->Owner());
    // Depths are taken afresh each time, so a moved object is sorted anew. The stable sort keeps
    // controllers of equal depth in their order.
    if (!std::ranges::is_sorted(entries, {}, &Entry::depth)) std::ranges::stable_sort(entries, {}, &Entry::depth);
}

}  // namespace

void LayoutController::OnActivated() {
    RectOf(*this);
    Global<State>().active.push_back({this});
}

void LayoutController::OnDeactivated() {
    std::erase_if(Global<State>().active, [this](const Entry& entry) { return entry.controller == this; });
}

LayoutSize Layout::Measure(Object& object, Axis axis) {
    LayoutSize size;
    // An enabled group takes precedence over a label or image on the same object.
    if (LayoutGroup* const group = object.GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
        size = group->Measure(axis);
    } else if (ILayoutSource* const source = object.GetComponent<ILayoutSource>()) {
        size = source->Measure(axis);
    }
    if (const LayoutElement* const element = object.GetComponent<LayoutElement>(); element && element->IsEnabled()) {
        // A negative entry leaves the measured value alone, while zero replaces it.
        if (element->min[axis] >= 0) size.min = element->min[axis];
        if (element->preferred[axis] >= 0) size.preferred = element->preferred[axis];
        if (element->flexible[axis] >= 0) size.flexible = element->flexible[axis];
    }
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

// Nothing is ever marked dirty: measuring the few active groups is cheap, and only a changed result is written.
void Layout::Rebuild() {
    Canvas::FitAll();
    std::vector<Entry>& active = Global<State>().active;
    SortParentsFirst(active);
    for (const Axis axis : {Horizontal, Vertical}) {
        for (auto level = active.begin(); level != active.end();) {
            // Finds the end of the run of equal depth. These iterators point into the active list,
            // so FitSelf and ArrangeChildren must not switch controllers on or off.
            const auto next = std::ranges::upper_bound(level, active.end(), level->depth, {}, &Entry::depth);
            // The whole level takes its own size before any of it arranges children, so children
            // are placed in rectangles already fitted on this axis.
            for (const Entry& entry : std::span(level, next)) entry.controller->FitSelf(axis);
            for (const Entry& entry : std::span(level, next)) entry.controller->ArrangeChildren(axis);
            level = next;
        }
    }
}

void Layout::Step() {
    Rebuild();
    if (RectTransform::NotifyResized()) Rebuild();

    State& state = Global<State>();
    state.finishing.clear();
    for (const Entry& entry : state.active) state.finishing.emplace_back(entry.controller);
    for (const Handle<LayoutController>& controller : state.finishing) {
        // An earlier listener may have destroyed or disabled this controller, so each is checked
        // just before its call.
        if (controller && controller->IsActiveAndEnabled()) Guarded([&controller] { controller->AfterLayout(); });
    }
}

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("min", min);
    fields.Optional("preferred", preferred);
    fields.Optional("flexible", flexible);
    fields.Optional("ignoreLayout", ignoreLayout);
}

}  // namespace engine::inline ui
