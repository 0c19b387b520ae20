#pragma once

#include "engine/rig/BentMesh.h"
#include "engine/rig/Skeleton.h"

namespace engine::inline rig {

/// Draws a skeleton. It keeps the pictures of the skin that is worn loaded, and no others.
class SkeletonPainter {
public:
    explicit SkeletonPainter(const Skeleton& skeleton) : skeleton(skeleton) {}

    /// Draws back to front, from the slot `first` (NONE for the very back) until the next of the slots in `cuts`.
    /// `transform` leads from world units about the object to the space of the pass.
    void Draw(DrawList& list, const Affine& transform, const Paint& paint, int first = RigData::NONE,
              std::span<const int> cuts = {});

    /// A rectangle round what is shown, slots faded out left aside, and the object's origin, in world units about the
    /// object.
    Rect Bounds();
    /// A rectangle round what one slot shows, faded out or not, in world units about the object; nothing if it shows
    /// nothing.
    Rect SlotBounds(int slot);

    /// Lets go of the pictures until they are next needed.
    void Release();

private:
    /// An attachment made ready to draw.
    struct Visual {
        int id = 0;
        Picture picture;
        Affine placement;
        Rect area;  ///< On the sheet.
        Color color, dark;
        std::optional<BentMesh> fineMesh, coarseMesh;  ///< For a picture that bends.
    };

    void Refresh();
    void Dress();
    void AddVisual(const Skin::Entry& entry);
    void SortSlots();
    /// Round what the slot shows, on the sheet.
    Rect SheetBounds(int slot, const Visual& visual, std::span<const Affine> bones) const;

    const Skeleton& skeleton;
    std::vector<std::vector<Visual>> visuals;  ///< By slot.
    std::vector<const Visual*> shown;          ///< By slot; null where there is nothing.
    /// By slot: the attachment and the slot drawn above, as the pose gave them when `shown` and `order` were made.
    struct SlotState {
        int shown = 0, above = 0;
    };
    std::vector<SlotState> slotStates;
    std::vector<int> order;
    std::vector<MeshVertex> vertices;
    std::optional<Rect> sheetBounds;
    std::array<unsigned, 3> skinRevision{};
    unsigned poseRevision = 0;
};

}  // namespace engine::inline rig
