/*
 * Turns a skeleton's pose and skins into draw calls and bounds. Draw, Bounds and SlotBounds begin
 * with Refresh, which compares revision numbers with the skeleton's and rebuilds only what is
 * stale: Dress makes the visuals when a skin has changed, and a changed pose updates what the
 * slots show and, if need be, their order. The pointers in `shown` lead into `visuals`, so the two
 * must be renewed together.
 */
#include "engine/rig/SkeletonPainter.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

#include <numeric>

namespace engine::inline rig {
namespace {

/// With fewer screen pixels than this to a unit of the sheet, a coarse mesh looks the same and is much cheaper.
constexpr float COARSE_BELOW = 0.45f;
constexpr float COARSE_DETAIL = 0.55f;

/// One tint after another: each maps black to its dark colour and white to its light one.
Paint Tinted(const Paint& outer, Color light, Color dark) {
    // With a dark of 0.2 and a tint of 1 outside, a channel of 0.5 becomes 0.2 + 0.8 * 0.5 = 0.6.
    // Alpha is simply multiplied.
    const auto map = [&](Color c) {
        return Color{outer.dark.r + (outer.tint.r - outer.dark.r) * c.r,
                     outer.dark.g + (outer.tint.g - outer.dark.g) * c.g,
                     outer.dark.b + (outer.tint.b - outer.dark.b) * c.b, outer.tint.a * c.a};
    };
    Paint paint = outer;
    paint.tint = map(light);
    paint.dark = map(dark);
    return paint;
}

}  // namespace

void SkeletonPainter::Draw(DrawList& list, const Affine& transform, const Paint& paint, int first,
                           std::span<const int> cuts) {
    Refresh();
    const RigData& data = skeleton.Data();
    const std::span<const Affine> bones = skeleton.BoneTransforms();
    const Affine sheetToPass = transform * skeleton.SheetToObject();
    // Measured after the pass transform and the puppet's scale, so shrinking either can switch to
    // the coarse mesh.
    const bool small = list.PixelsPerUnit(sheetToPass) < COARSE_BELOW;

    for (auto slot = first == RigData::NONE ? order.begin() : std::ranges::find(order, first); slot != order.end();
         ++slot) {
        // With cuts at 3 and 6 and slots in plain order, NONE draws 0 to 2, a `first` of 3 draws 3
        // to 5, and 6 draws the rest. A stretch must not stop at its own cut, hence the test
        // against `first`.
        if (*slot != first && std::ranges::count(cuts, *slot) > 0) break;
        const Visual* visual = shown[*slot];
        if (!visual) continue;
        const Paint slotPaint = Tinted(paint, skeleton.SlotColor(*slot), skeleton.SlotDarkColor(*slot));
        const Paint own = Tinted(slotPaint, visual->color, visual->dark);
        if (own.tint.a <= 0) continue;

        const std::span<const Affine> chain = bones.subspan(data.slots[*slot].bone);
        // Only a picture that bends has meshes, and they were built with its placement. A rigid
        // one gets the placement below, along with the single bone that carries it.
        if (const std::optional<BentMesh>& mesh = small ? visual->coarseMesh : visual->fineMesh) {
            list.DrawMesh(visual->picture, sheetToPass, mesh->Deform(chain, vertices), mesh->Indices(), own);
        } else {
            list.Draw(visual->picture, sheetToPass * chain[0] * visual->placement, own);
        }
    }
}

Rect SkeletonPainter::Bounds() {
    Refresh();
    const RigData& data = skeleton.Data();
    // The origin is taken from bone 0, which a skeleton without data does not have.
    if (data.bones.empty()) return {};
    if (!sheetBounds) {
        const std::span<const Affine> bones = skeleton.BoneTransforms();
        // The origin counts, so that a puppet which begins with nothing in sight is still seen, and stepped.
        Rect bounds{data.bones[0].pivot, data.bones[0].pivot};
        for (size_t slot = 0; slot < shown.size(); ++slot) {
            const Visual* visual = shown[slot];
            // A slot faded out draws nothing, as Draw() has it.
            if (!visual || skeleton.SlotColor(static_cast<int>(slot)).a * visual->color.a <= 0) continue;
            bounds = bounds.Union(SheetBounds(static_cast<int>(slot), *visual, bones));
        }
        // Kept in sheet space and scaled on return, so a new scale does not make it stale.
        sheetBounds = bounds;
    }
    return skeleton.SheetToObject() * *sheetBounds;
}

Rect SkeletonPainter::SlotBounds(int slot) {
    Refresh();
    const Visual* visual = shown.at(slot);
    if (!visual) return Rect::Nothing();
    return skeleton.SheetToObject() * SheetBounds(slot, *visual, skeleton.BoneTransforms());
}

Rect SkeletonPainter::SheetBounds(int slot, const Visual& visual, std::span<const Affine> bones) const {
    const std::span<const Affine> chain = bones.subspan(skeleton.Data().slots[slot].bone);
    // Bending can carry a picture beyond the area its first bone alone would give it, so the mesh
    // is asked.
    return visual.coarseMesh ? visual.coarseMesh->Bounds(chain) : chain[0] * visual.area;
}

void SkeletonPainter::Release() {
    shown.clear();
    visuals.clear();
    slotStates.clear();
    // The skeleton's count of skin changes starts at 1, so all zeros will not match and the next
    // Refresh dresses again.
    skinRevision = {};
}

void SkeletonPainter::Refresh() {
    bool dressed = false;
    if (skinRevision != skeleton.SkinRevision()) {
        Dress();
        dressed = true;
    } else if (poseRevision == skeleton.PoseRevision()) {
        return;
    }
    poseRevision = skeleton.PoseRevision();
    sheetBounds.reset();

    // Most poses only move bones: what the slots show and their order are looked up again only when they change.
    const RigData& data = skeleton.Data();
    const float* pose = skeleton.Pose().data();
    // New visuals may come with another number of slots, so the order is made anew as well.
    bool reordered = dressed;
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        const int id = static_cast<int>(pose[data.ShownProperty(static_cast<int>(slot))]);
        const int above = static_cast<int>(pose[data.AboveProperty(static_cast<int>(slot))]);
        SlotState& state = slotStates[slot];
        if (above != state.above) {
            state.above = above;
            reordered = true;
        }
        // After Dress the old pointers lead to visuals that are gone, so each slot is looked up
        // again even if its id is the same.
        if (!dressed && id == state.shown) continue;
        state.shown = id;
        shown[slot] = nullptr;
        for (const Visual& visual : visuals[slot])
            if (visual.id == id && visual.picture) shown[slot] = &visual;
    }
    if (reordered) SortSlots();
}

void SkeletonPainter::Dress() {
    skinRevision = skeleton.SkinRevision();
    // The old visuals live until the new ones are made, so that pictures in both stay loaded.
    const auto previous = std::exchange(visuals, std::vector<std::vector<Visual>>(skeleton.Data().slots.size()));
    shown.resize(visuals.size());
    slotStates.resize(visuals.size());
    // The worn skin goes first because AddVisual skips an id that the slot already has; that is
    // how it takes precedence over the default skin.
    if (const SkinPtr& skin = skeleton.CurrentSkin())
        for (const Skin::Entry& entry : skin->Entries()) AddVisual(entry);
    for (const Skin::Entry& entry : skeleton.DefaultSkin().Entries()) AddVisual(entry);
}

void SkeletonPainter::AddVisual(const Skin::Entry& entry) {
    const RigData& data = skeleton.Data();
    if (entry.slot < 0 || std::cmp_greater_equal(entry.slot, visuals.size())) {
        Log::Error("The attachment '{}' is for slot {}, which the rig '{}' does not have", entry.name, entry.slot,
                   data.path);
        return;
    }
    const int id = data.AttachmentId(entry.name);
    if (std::ranges::count(visuals[entry.slot], id, &Visual::id) > 0) return;

    const Attachment& attachment = entry.attachment;
    Visual visual{.id = id, .placement = attachment.placement, .color = attachment.color, .dark = attachment.dark};
    // Without a picture the visual is still added, so the slot shows nothing rather than the
    // default skin's attachment of that name.
    Guarded([&] { visual.picture = attachment.LoadPicture(); });
    const Rect ink = visual.picture.InkBounds();
    visual.area = visual.placement * ink;
    if (const Slot& slot = data.slots[entry.slot]; slot.bends && visual.picture) {
        const auto chain = std::span(data.bones).subspan(slot.bone, data.bones[slot.bone].chainLength);
        visual.fineMesh.emplace(ink, visual.placement, chain, 1);
        visual.coarseMesh.emplace(ink, visual.placement, chain, COARSE_DETAIL);
    }
    visuals[entry.slot].push_back(std::move(visual));
}

void SkeletonPainter::SortSlots() {
    const RigData& data = skeleton.Data();
    const float* pose = skeleton.Pose().data();
    const auto above = [&](int slot) { return static_cast<int>(pose[data.AboveProperty(slot)]); };
    order.resize(shown.size());
    std::iota(order.begin(), order.end(), 0);
    if (std::ranges::all_of(order, [&](int slot) { return above(slot) == RigData::NONE; })) return;
    // If slot 0 of four is to be drawn above slot 2, its key is (2, 0), between (2, -1) for slot 2
    // and (3, -1) for slot 3, which gives 1, 2, 0, 3. Slots above the same one follow in index
    // order, and no two keys are equal.
    std::ranges::sort(order, {}, [&](int slot) {
        return above(slot) == RigData::NONE ? std::pair(slot, RigData::NONE) : std::pair(above(slot), slot);
    });
}

}  // namespace engine::inline rig
