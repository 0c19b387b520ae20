#include "tools/drive/Reach.h"

#include "engine/core/Screen.h"
#include "engine/input/Pointers.h"
#include "engine/ui/controls/ScrollView.h"
#include "tools/drive/Selector.h"
#include "tools/drive/Targets.h"

namespace tools::inline drive {

namespace {

constexpr int MAX_DRAGS = 60;
/// A drag can fail by chance, as when a creature walks under the finger or the camera is gliding.
constexpr int MAX_FRUITLESS_DRAGS = 4;
/// Objects are brought this share of the view in from its edges, where buttons cover them and held things scroll it.
constexpr float EDGE = 0.12f;

/// A way of moving things into view.
struct Scroller {
    Rect view;
    Vec2 axes;
    const ScrollView* list;  ///< Null for the room.
};

/// The nearest scroll view that hides the object; if none does, the nearest that holds it; otherwise the room.
Scroller ScrollerOf(const Object& object) {
    std::optional<Scroller> nearest;
    for (const Object* at = object.Parent(); at; at = at->Parent()) {
        const auto* list = at->GetComponent<ScrollView>();
        if (!list || !list->content || !object.IsInside(list->content->Owner())) continue;
        const Scroller scroller{ViewOf(list->content->Owner()), Vec2(list->horizontal, list->vertical), list};
        if (scroller.view.IsEmpty()) continue;
        const Vec2 middle = HitArea(object).Center();
        if ((middle - glm::clamp(middle, scroller.view.min, scroller.view.max)) * scroller.axes != Vec2(0))
            return scroller;
        if (!nearest) nearest = scroller;
    }
    return nearest.value_or(Scroller{Screen::Bounds(), {1, 0}, nullptr});
}

/// Whether a drag from this point would move the scroller and set off nothing else.
bool IsGrip(const Scroller& scroller, Vec2 point) {
    const PointerHit hit = Pointers::Raycast(point);
    if (scroller.list) return hit && hit.object->GetComponentInParent<IDragHandler>() == scroller.list;
    if (!hit) return true;
    // The room's backdrop hands its touches to the camera; any other collider swallows them.
    if (Pointers::IsOverUI(point) || !HasComponentNamed(*hit.object, "Collideable")) return false;
    for (const Object* at = hit.object; at; at = at->Parent()) {
        if (IsTouchable(*at)) return false;
    }
    return true;
}

/// The drag that moves things as much of `wanted` as there is room for.
std::optional<std::pair<Vec2, Vec2>> PlanDrag(const Scroller& scroller, Vec2 wanted) {
    constexpr int GRID = 16;
    const Rect room = scroller.view.Grown(scroller.view.Size() * -0.03f);
    std::optional<std::pair<Vec2, Vec2>> best;
    float longest = 0;
    for (int row = 0; row <= GRID; ++row) {
        for (int column = 0; column <= GRID; ++column) {
            const Vec2 from = room.min + room.Size() * Vec2(column, row) / static_cast<float>(GRID);
            const Vec2 to = glm::clamp(from + wanted, room.min, room.max);
            if (glm::distance(from, to) <= longest + 1 || !IsGrip(scroller, from)) continue;
            longest = glm::distance(from, to);
            best = {from, to};
        }
    }
    return best;
}

}  // namespace

void Reach(GameRun& game, Hand& hand, Handle<Object> object) {
    const std::string path = object->Path();
    const auto middle = [&] {
        if (!object || !object->IsActive()) Fail("{} went away while it was being reached", path);
        return HitArea(*object).Center();
    };

    for (int drags = 0, fruitless = 0; drags < MAX_DRAGS && fruitless < MAX_FRUITLESS_DRAGS; ++drags) {
        const Vec2 before = middle();
        const Scroller scroller = ScrollerOf(*object);
        const Rect comfortable = scroller.view.Grown(scroller.view.Size() * -EDGE);
        if ((before - glm::clamp(before, comfortable.min, comfortable.max)) * scroller.axes == Vec2(0)) break;
        if (!scroller.list && object->GetComponentInParent<RectTransform>() && IsOnScreen(*object)) break;

        const Vec2 wanted = (scroller.view.Center() - before) * scroller.axes;
        if (const auto drag = PlanDrag(scroller, wanted)) hand.Drag(drag->first, drag->second, 0.3);
        game.Wait(0.5);  // For a list that was pulled past its end to spring back.

        if (glm::dot(middle() - before, Normalized(wanted)) > 5) continue;
        if (IsOnScreen(*object)) break;
        ++fruitless;
    }
    const Vec2 last = Flipped(middle());
    if (!IsOnScreen(*object)) Fail("{} cannot be reached: it stays at {:.0f},{:.0f}", path, last.x, last.y);
}

}  // namespace tools::inline drive
