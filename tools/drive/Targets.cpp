/*
 * Turns objects into rectangles and points on the screen, and the targets that scripts write into
 * places to touch. `HitArea` is the base: the tests for being on screen, the search for a point to
 * touch and the selector targets all start from it. `ViewOf` then cuts away what lies outside the
 * screen or a scroll view. Inside, y counts from the bottom; it is flipped only where a script's
 * numbers come in or a message goes out.
 */
#include "tools/drive/Targets.h"

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/input/Pointers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "tools/drive/Selector.h"

namespace tools::inline drive {

namespace {

// Projects two opposite corners at z = 0, so depth plays no part. Without a main camera the result
// is empty, which `IsOnScreen` takes as not on screen.
Rect ToScreen(const Rect& world) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || world.IsEmpty()) return Rect::Nothing();
    return {camera->WorldToScreen(Vec3(world.min, 0)), camera->WorldToScreen(Vec3(world.max, 0))};
}

// In world units, as is `LargestColliderBelow`: callers must pass the result through `ToScreen`.
Rect OwnColliders(const Object& object) {
    Rect area = Rect::Nothing();
    object.ForEachComponent<Collider2D>([&](const Collider2D& collider) {
        if (collider.IsEnabled()) area = area.Union(collider.Bounds());
    });
    return area;
}

Rect LargestColliderBelow(const Object& object) {
    Rect largest = Rect::Nothing();
    for (const Collider2D* collider : object.GetComponentsInChildren<Collider2D>()) {
        const Rect area = collider->Bounds();
        // The first enabled collider is taken whatever its size; after that, 2 x 3 stays ahead of
        // 4 x 1, and of two equal areas the earlier one stays.
        const bool larger = largest.IsEmpty() || area.Width() * area.Height() > largest.Width() * largest.Height();
        if (collider->IsEnabled() && larger) largest = area;
    }
    return largest;
}

Rect Drawings(const Object& object) {
    Rect area = Rect::Nothing();
    for (const Drawable* drawable : object.GetComponentsInChildren<Drawable>()) {
        const Rect own = drawable->IsEnabled() ? drawable->ScreenBounds() : Rect::Nothing();
        // A drawing without width or height would stretch the union to a place where nothing is
        // seen.
        if (own.Width() > 0 && own.Height() > 0) area = area.Union(own);
    }
    return area;
}

// Multiplies the component's own alpha by that of each enabled group on its object and above.
// Three groups at 0.2 leave 0.008, which counts as faded out; two leave 0.04, which does not.
bool IsFadedOut(const Component& component) {
    const auto* tinted = dynamic_cast<const ITinted*>(&component);
    float alpha = tinted ? tinted->GetColor().a : 1;
    for (const Object* at = &component.Owner(); at; at = at->Parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>(); group && group->IsEnabled())
            alpha *= group->GetColor().a;
    }
    return alpha < 0.01f;
}

/// Whether a finger here reaches the object, or a part of it, rather than whatever stands in front.
bool Reaches(Vec2 point, const Object& object) {
    const PointerHit hit = Pointers::Raycast(point);
    return hit && hit.object->IsInside(object);
}

/// The middle of the object's hit area unless something else is in front there, else the nearest point of a grid over
/// the visible part of the area that reaches it. The middle, too, when no point does.
Vec2 TouchPoint(const Object& object) {
    constexpr int CELLS = 12;
    // Only the visible part is searched, so a point scrolled out of view is never chosen.
    const Rect area = HitArea(object).Intersection(ViewOf(object));
    const Vec2 middle = HitArea(object).Center();
    if (area.IsEmpty() || Reaches(middle, object)) return middle;

    std::optional<Vec2> nearest;
    for (int column = 0; column < CELLS; ++column) {
        for (int row = 0; row < CELLS; ++row) {
            // The half puts each point in the middle of its cell: across a width of 120 they lie
            // at 5, 15 and so on up to 115.
            const Vec2 point = area.min + area.Size() * (Vec2(column, row) + 0.5f) / float(CELLS);
            // The distance is compared first, so that a ray is cast only for points that would
            // win.
            const bool nearer = !nearest || glm::distance(point, middle) < glm::distance(*nearest, middle);
            if (nearer && Reaches(point, object)) nearest = point;
        }
    }
    return nearest.value_or(middle);
}

}  // namespace

Vec2 Flipped(Vec2 point) {
    // Its own inverse: on a screen 1000 high, 200 becomes 800 and 800 becomes 200.
    return {point.x, Screen::Height() - point.y};
}

Rect HitArea(const Object& object) {
    // The first source that gives an area wins, so the order matters. Colliders are in world units
    // and go through the camera; UI rectangles and drawings are in pixels already.
    if (const Rect own = OwnColliders(object); !own.IsEmpty()) return ToScreen(own);
    // A UI rectangle ends the search even if it is empty.
    if (const auto* rectangle = object.GetComponent<RectTransform>()) return rectangle->ScreenRect();
    if (const Rect below = LargestColliderBelow(object); !below.IsEmpty()) return ToScreen(below);
    if (const auto* solid = object.GetComponent<Collider>())
        return ToScreen({solid->Bounds().min, solid->Bounds().max});
    if (const Rect drawn = Drawings(object); !drawn.IsEmpty()) return drawn;

    const Rect point{object.Position(), object.Position()};
    // Under an overlay root the position already counts as pixels, so the camera must not convert
    // it.
    const auto* root = object.GetComponentInParent<IDrawRoot>();
    return root && root->IsOverlay() ? point : ToScreen(point);
}

Rect DrawnArea(const Object& object) {
    const Rect drawn = Drawings(object);
    return drawn.IsEmpty() ? HitArea(object) : drawn;
}

Rect ViewOf(const Object& object) {
    Rect view = Screen::Bounds();
    // Starts at the parent, so a scroll view does not cut its own area. Nested ones each narrow
    // the view further.
    for (const Object* at = object.Parent(); at; at = at->Parent()) {
        const auto* scroller = at->GetComponent<ScrollView>();
        // What hangs below a scroll view but outside its content does not scroll, and so is not
        // cut.
        if (!scroller || !scroller->content || !object.IsInside(scroller->content->Owner())) continue;
        view = view.Intersection(scroller->content->Owner().Parent()->RequireComponent<RectTransform>().ScreenRect());
    }
    return view;
}

// An object that shows only an edge, with its middle out of view, counts as not on screen.
bool IsOnScreen(const Object& object) {
    const Rect area = HitArea(object);
    return !area.IsEmpty() && ViewOf(object).Contains(area.Center());
}

Vec2 ResolveTarget(const std::string& target) {
    if (target.starts_with('@') || target.starts_with(':')) {
        const Object& object = Selector(target).First();
        const Vec2 middle = HitArea(object).Center();
        if (IsOnScreen(object)) return middle;
        Fail("{} is not on screen: it is at {:.0f},{:.0f}", object.Path(), middle.x, Flipped(middle).y);
    }
    const std::vector<std::string> parts = Strings::Split(target, ',');
    const auto x = Strings::ParseFloat(parts.front()), y = Strings::ParseFloat(parts.back());
    // The count must be checked as well as the numbers: for "5", front and back are the same part
    // and both parse, and "1,2,3" would pass as 1 and 3.
    if (parts.size() != 2 || !x || !y) Fail("'{}' is not a target: use @Name, :Type or X,Y", target);
    return Flipped({*x, *y});
}

Vec2 ResolveTouch(const std::string& target) {
    // Needed for selectors too: this is what fails when the object is off screen, as `TouchPoint`
    // always gives some point.
    const Vec2 point = ResolveTarget(target);
    const bool selects = target.starts_with('@') || target.starts_with(':');
    return selects ? TouchPoint(Selector(target).First()) : point;
}

std::optional<std::string> TextOf(const Object& object) {
    const auto* readable = object.GetComponentInChildren<IReadable>();
    return readable ? std::optional(readable->PlainText()) : std::nullopt;
}

std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> texts;
    for (const IReadable* readable : Object::FindComponents<IReadable>()) {
        // Casts by reference, so a readable that is not a component throws instead of giving null.
        const auto& component = dynamic_cast<const Component&>(*readable);
        if (!component.IsEnabled() || IsFadedOut(component) || Strings::IsBlank(readable->PlainText())) continue;
        // Text that is scrolled out of its window leaves no area here and is left out.
        const Rect seen = readable->TextScreenBounds().Intersection(ViewOf(component.Owner()));
        if (seen.Width() > 0 && seen.Height() > 0) texts.push_back(readable->PlainText());
    }
    return texts;
}

// Looks at the object's own components only, not at its parents or children.
bool IsTouchable(const Object& object) {
    return object.GetComponent<IPointerDownHandler>() || object.GetComponent<IPointerClickHandler>() ||
           object.GetComponent<IDragHandler>() || HasComponentNamed(object, "ITouchable");
}

}  // namespace tools::inline drive
