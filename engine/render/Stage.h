#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine::inline render {

class Camera;
class SpriteMask;

/// All the active drawables, masks and cameras: what is in view, and in which order it is drawn.
class Stage {
public:
    static Stage& Get();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    /// A sorting group has come or gone.
    void Regroup() { ++version; }
    /// A number higher than any before.
    std::uint64_t NextArrival() { return ++arrivals; }
    bool IsInOverlay(const Drawable& drawable) const;

    /// Works out what is in view, and tells the listeners of what has changed.
    void UpdateVisibility();
    void Draw(DrawList& list, const Camera& camera);

    std::vector<Camera*> cameras;
    std::vector<SpriteMask*> masks;

private:
    /// A drawable, or a group standing in for its members.
    struct Entry {
        /// The index in `groups` of the group that it is sorted within, or -1.
        int within;
        int order;
        float z;
        std::uint64_t arrival;
        Drawable* drawable;
        int group;
    };
    /// The masks that drawing is under.
    struct Masking {
        MaskInteraction interaction = MaskInteraction::None;
        const SortingGroup* group = nullptr;

        bool operator==(const Masking&) const = default;
    };

    void Place(const Drawable& drawable) const;
    int Enter(const SortingGroup* group);
    void DrawWithin(DrawList& list, int group);
    void SetMasking(DrawList& list, Masking wanted);

    std::vector<Drawable*> drawables;
    std::uint64_t arrivals = 0;
    std::uint64_t version = 1;
    /// Deactivated while in view, and not yet told.
    std::vector<Handle<Drawable>> departed;

    // Kept only for their room.
    std::vector<Handle<Drawable>> changed;
    std::vector<Entry> entries;
    std::vector<const SortingGroup*> groups;
    Masking masking;
};

}  // namespace engine::inline render
