/*
 * Keeps the active canvases in a shared state, fits them to the screen, draws them from back to
 * front and finds what a touch hits from front to back. An enabled canvas inside another is drawn
 * on its own, by its sorting order, so the walk of its parent leaves it out. For touches it stays
 * part of the parent's tree unless it lifts them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine::inline ui {
namespace {

struct State {
    /// The active canvases, in the order of their activation.
    std::vector<Canvas*> canvases;
    // Reused by each BackToFront call, so a result is valid only until the next one.
    std::vector<Canvas*> sorted;
    /// The scopes that the drawing is in, outermost first.
    std::vector<CanvasScope*> scopes;
};

const std::vector<Canvas*>& BackToFront() {
    State& state = Global<State>();
    state.sorted.clear();
    for (Canvas* canvas : state.canvases) {
        // The upper bound puts a canvas after those of equal order: orders 0, 5, 0 come out as the
        // first, the third, then the second.
        state.sorted.insert(std::ranges::upper_bound(state.sorted, canvas->sortingOrder, {}, &Canvas::sortingOrder),
                            canvas);
    }
    return state.sorted;
}

/// Whether a child goes with its parent, and not with a canvas of its own, when drawn or when touched.
bool GoesWithParent(const Object& child, bool touching) {
    if (!child.IsActive()) return false;
    const Canvas* const canvas = child.GetComponent<Canvas>();
    // A disabled canvas does not split its children off; they go on with the parent.
    return !canvas || !canvas->IsEnabled() || (touching && !canvas->liftsTouches);
}

/// Whether a canvas is touched in an order of its own, rather than as a part of the canvas that holds it.
bool TouchedAlone(const Canvas& canvas) {
    return canvas.liftsTouches || Canvas::RootOf(canvas.Owner()) == &canvas;
}

void DrawTree(Object& object, DrawList& list, std::vector<CanvasScope*>& scopes) {
    // An object scaled to nothing is skipped with its children.
    if (Affine(object.WorldMatrix()).Determinant() == 0) return;

    const size_t outerScopes = scopes.size();
    bool shown = true;
    object.ForEachComponent<CanvasScope>([&](CanvasScope& scope) {
        if (!shown || !scope.IsEnabled()) return;
        // A scope that refuses entry hides the object's drawables and children, and later scopes
        // are not asked. Only entered scopes are pushed, so only those are left again, innermost
        // first.
        shown = scope.Enter(list);
        if (shown) scopes.push_back(&scope);
    });
    if (shown) {
        object.ForEachComponent<Drawable>([&list](Drawable& drawable) {
            // Being out of view skips just this drawable, as children may reach beyond it.
            if (drawable.IsEnabled() && list.IsVisible(drawable.WorldBounds())) drawable.Draw(list);
        });
        for (Object* child : object.Children()) {
            if (GoesWithParent(*child, false)) DrawTree(*child, list, scopes);
        }
    }
    for (; scopes.size() > outerScopes; scopes.pop_back()) scopes.back()->Leave(list);
}

// Runs against the order of drawing, with the last child first and the object itself after its
// children, so that the topmost hit wins. One enabled scope that does not admit the point shuts
// out the whole subtree.
Object* RaycastTree(Object& object, Vec2 point) {
    bool admitted = true;
    object.ForEachComponent<CanvasScope>(
        [&](CanvasScope& scope) { admitted = admitted && (!scope.IsEnabled() || scope.Admits(point)); });
    if (!admitted) return nullptr;

    for (Object* child : object.Children() | std::views::reverse) {
        if (Object* const hit = GoesWithParent(*child, true) ? RaycastTree(*child, point) : nullptr) return hit;
    }
    bool hit = false;
    object.ForEachComponent<Graphic>([&](Graphic& graphic) { hit = hit || graphic.Catches(point); });
    return hit ? &object : nullptr;
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("referenceSize", referenceSize);
    fields.Optional("liftsTouches", liftsTouches);
    fields.Optional("coversScreen", coversScreen);
}

void Canvas::Validate() {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) throw std::runtime_error("referenceSize must be above zero");
    RectOf(*this);
}

void Canvas::OnActivated() {
    FitToScreen();
    Global<State>().canvases.push_back(this);
}

void Canvas::OnDeactivated() {
    std::erase(Global<State>().canvases, this);
}

Canvas* Canvas::RootOf(const Object& object) {
    // Asks the parents first, so the outermost canvas wins over nearer ones.
    Canvas* const outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

float Canvas::ScaleFactor() const {
    const Vec2 fit = Vec2(Screen::Size()) / (CoversScreen() ? this : RootOf(Owner()))->referenceSize;
    // The smaller ratio lets the whole reference size fit: a 2000 x 1000 screen and a 1000 x 1000
    // reference give min(2, 1) = 1. A canvas that does not cover the screen borrows the root's
    // reference.
    return std::min(fit.x, fit.y);
}

bool Canvas::CoversScreen() const {
    return coversScreen || RootOf(Owner()) == this;
}

// Also run in the frame's layout step, after the ticks and the animations, so that a canvas that covers the screen
// from inside a popup that is scaling in stays still.
void Canvas::FitToScreen() {
    if (!CoversScreen()) return;
    RectTransform& rect = RectOf(*this);
    const float scale = ScaleFactor();
    const Object* const parent = Owner().Parent();
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
    // Guards the divisions below, as when a popup's scale is still at zero; the last fit is then
    // kept.
    if (scale <= 0 || outer.x <= 0 || outer.y <= 0 || outer.z <= 0) return;

    const Vec2 screen = Screen::Size();
    rect.SetSize(screen / scale);
    const Vec3 position{screen * rect.Pivot(), 0};
    // Dividing by the parent's scale cancels it: a factor of 2 under a parent at 0.5 needs a local
    // scale of 4.
    if (Owner().LocalScale() != Vec3(scale) / outer) Owner().SetLocalScale(Vec3(scale) / outer);
    if (Owner().Position() != position) Owner().SetPosition(position);
}

void Canvas::FitAll() {
    for (Canvas* canvas : Global<State>().canvases) canvas->FitToScreen();
}

void Canvas::DrawAll(DrawList& list) {
    for (Canvas* canvas : BackToFront()) {
        // The canvas is drawn apart from its ancestors, so their fading has to be applied here.
        const CanvasGroup::Effect above = CanvasGroup::Combined(canvas->Owner().Parent());
        if (above.fade.alpha <= 0) continue;
        list.PushAlpha(above.fade.alpha, above.fade.grey);
        DrawTree(canvas->Owner(), list, Global<State>().scopes);
        list.PopAlpha();
    }
}

PointerHit Canvas::Raycast(Vec2 screenPoint) {
    for (Canvas* canvas : BackToFront() | std::views::reverse) {
        // A nested canvas that does not lift touches is reached through its parent's tree, so
        // testing it here too would let it jump that order. Groups above the canvas may also bar
        // it from touches.
        if (!TouchedAlone(*canvas) || !CanvasGroup::Combined(canvas->Owner().Parent()).blocksRaycasts) continue;
        if (Object* const hit = RaycastTree(canvas->Owner(), screenPoint)) return {hit, {screenPoint, 0}};
    }
    return {};
}

}  // namespace engine::inline ui
