/*
 * Keeps the active drawables, tells listeners when they come into view or leave it, and draws
 * those that belong to the camera. Both jobs first ask Place which group and which kind of root a
 * drawable has; the answer is kept on the drawable until Regroup raises the version. Drawing
 * collects what is in view into one flat list, sorts it so that the members of each group lie side
 * by side, and walks it recursively from the top level, -1. Masks are switched on the way, only
 * where neighbours differ.
 */
#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace engine::inline render {
namespace {

/// False for bounds that are not numbers, which could not be sorted either.
bool IsInView(const Drawable& drawable, const Rect& view) {
    bool inView = false;
    Guarded(
        [&] {
            const Rect bounds = drawable.WorldBounds();
            // Touching edges count as in view. A comparison with NaN is false, which keeps such
            // bounds out.
            inView = bounds.max.x >= view.min.x && bounds.min.x <= view.max.x && bounds.max.y >= view.min.y &&
                     bounds.min.y <= view.max.y;
        },
        &drawable);
    return inView;
}

float DepthOf(const Component& component) {
    const float z = component.Owner().Position().z;
    // NaN would break the strict ordering that the sort relies on.
    return std::isnan(z) ? 0 : z;
}

}  // namespace

Stage& Stage::Get() {
    return Global<Stage>();
}

void Stage::Add(Drawable& drawable) {
    if (drawable.arrival == 0) drawable.arrival = NextArrival();
    // The version starts at 1 and only rises, so 0 forces Place to work afresh.
    drawable.placeVersion = 0;
    drawable.stageIndex = static_cast<int>(drawables.size());
    drawables.push_back(&drawable);
}

void Stage::Remove(Drawable& drawable) {
    if (drawable.stageIndex < 0) return;
    // The last drawable fills the gap, so removal needs no shifting: of five, removing index 1
    // moves index 4 there. If this is itself the last, the -1 below must come after this line.
    drawables.back()->stageIndex = drawable.stageIndex;
    drawables[drawable.stageIndex] = drawables.back();
    drawables.pop_back();
    drawable.stageIndex = -1;
    // Listeners hear of it at the next UpdateVisibility, not in the middle of a removal.
    if (drawable.visible) departed.emplace_back(drawable);
}

void Stage::Place(const Drawable& drawable) const {
    using enum Drawable::DrawnBy;
    if (drawable.placeVersion == version) return;
    drawable.placeVersion = version;
    drawable.group = SortingGroup::Around(&drawable.Owner());
    drawable.drawnBy = Camera;
    // The outermost root decides.
    for (const Object* object = &drawable.Owner(); object; object = object->Parent()) {
        const IDrawRoot* root = object->GetComponent<IDrawRoot>();
        if (!root) continue;
        const bool isItself = root == dynamic_cast<const IDrawRoot*>(&drawable);
        // Each root found further up overwrites the answer of those below. A drawable that is its
        // own outermost root is still drawn by the camera, unless it is an overlay.
        drawable.drawnBy = root->IsOverlay() ? OverlayRoot : isItself ? Camera : WorldRoot;
    }
}

bool Stage::IsInOverlay(const Drawable& drawable) const {
    Place(drawable);
    return drawable.drawnBy == Drawable::DrawnBy::OverlayRoot;
}

void Stage::UpdateVisibility() {
    const Camera* camera = Camera::Main();
    const Rect view = camera ? camera->ViewBounds() : Rect::Nothing(), screen = Screen::Bounds();
    const auto update = [&](Drawable& drawable, bool visible) {
        if (std::exchange(drawable.visible, visible) != visible) changed.emplace_back(drawable);
    };
    changed.clear();
    for (Drawable* drawable : departed) {
        // One that was added again in the meantime has an index and is judged with the rest below,
        // so leaving and returning between two updates tells nobody.
        if (drawable && drawable->stageIndex < 0) update(*drawable, false);
    }
    departed.clear();
    for (Drawable* drawable : drawables) update(*drawable, IsInView(*drawable, IsInOverlay(*drawable) ? screen : view));

    // Only now, as listeners may add and remove drawables.
    for (Drawable* drawable : changed) {
        // A listener called earlier in this loop may have destroyed it.
        if (!drawable) continue;
        const auto notify =
            drawable->visible ? &IVisibilityListener::OnBecameShown : &IVisibilityListener::OnBecameHidden;
        drawable->Owner().ForEachComponent<IVisibilityListener>(
            [&](IVisibilityListener& listener) { Guarded([&] { (listener.*notify)(); }, drawable); });
    }
}

void Stage::Draw(DrawList& list, const Camera& camera) {
    const Rect view = camera.ViewBounds();
    entries.clear();
    groups.clear();
    for (Drawable* drawable : drawables) {
        Place(*drawable);
        if (drawable->drawnBy != Drawable::DrawnBy::Camera || !IsInView(*drawable, view)) continue;
        // Entered only for drawables in view, so a group with nothing to show gets no entry.
        const int within = Enter(drawable->group);
        entries.push_back({within, drawable->sortingOrder, DepthOf(*drawable), drawable->arrival, drawable, -1});
    }
    // The z values are swapped between the sides so that a higher z comes first and is drawn
    // behind: 5 before 1. Arrival settles ties, which keeps equals from flickering.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.within, a.order, b.z, a.arrival) < std::tie(b.within, b.order, a.z, b.arrival);
    });
    DrawWithin(list, -1);
    // Closes a mask that the last drawable left open.
    SetMasking(list, {});
}

/// Gives the group an entry in this frame, if it has none yet, and returns its index.
int Stage::Enter(const SortingGroup* group) {
    if (!group) return -1;
    if (const auto known = std::ranges::find(groups, group); known != groups.end())
        return static_cast<int>(known - groups.begin());
    // Outer groups enter first, and the index is read only afterwards, as this call may add to the
    // list. For a first group nested in another, the outer gets 0 and the inner 1, within 0.
    const int within = Enter(SortingGroup::Around(group->Owner().Parent()));
    const int index = static_cast<int>(groups.size());
    groups.push_back(group);
    entries.push_back({within, group->sortingOrder, DepthOf(*group), group->arrival, nullptr, index});
    return index;
}

void Stage::DrawWithin(DrawList& list, int group) {
    // The search needs the entries sorted by `within`. A group's index is always above that of the
    // group around it, so the recursion ends.
    for (const Entry& entry : std::ranges::equal_range(entries, group, {}, &Entry::within)) {
        Drawable* drawable = entry.drawable;
        if (!drawable) {
            DrawWithin(list, entry.group);
            continue;
        }
        const bool isMasked = drawable->maskInteraction != MaskInteraction::None;
        // Unmasked drawables leave the group out, so that passing from one group to another
        // changes nothing.
        SetMasking(list, isMasked ? Masking{drawable->maskInteraction, drawable->group} : Masking{});
        Guarded([&] { drawable->Draw(list); }, drawable);
    }
}

void Stage::SetMasking(DrawList& list, Masking wanted) {
    if (wanted == masking) return;
    if (masking.interaction != MaskInteraction::None) list.EndMask();
    masking = wanted;
    if (wanted.interaction == MaskInteraction::None) return;

    list.BeginMask();
    for (const SpriteMask* mask : masks) {
        const SortingGroup* scope = SortingGroup::Around(&mask->Owner());
        // A mask outside all groups acts on everything masked. A drawable in no group is touched
        // by no other kind.
        if (!scope || (wanted.group && wanted.group->Owner().IsInside(scope->Owner()))) mask->Draw(list);
    }
    list.UseMask(wanted.interaction == MaskInteraction::VisibleInsideMask);
}

}  // namespace engine::inline render
