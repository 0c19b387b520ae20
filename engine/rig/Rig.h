#pragma once

#include "engine/render/Drawable.h"
#include "engine/rig/SkeletonPainter.h"
#include "engine/rig/Tracks.h"

namespace engine::inline rig {

class RigPart;

/// A cut-out puppet, in the world or (at a scale of about 100) on a canvas. Its skeleton holds the pose and the skin,
/// its tracks play clips, and the drawable's colour tints all of it. All of this works before the object is active.
class Rig final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;
    /// Round what one slot shows, faded out or not, in world units about the object; nothing if it shows nothing.
    Rect SlotBounds(int slot);

    Skeleton& GetSkeleton();
    Tracks& GetTracks();
    const RigData& Data() { return GetSkeleton().Data(); }
    /// Becomes another puppet: the tracks are cleared, and pose and skin start over. Listeners stay.
    void SetData(Asset<RigData> data);

    /// Advances the clips by `seconds` times `timeScale`, and poses the skeleton. Zero shows changes at once.
    void Step(float seconds);

    /// In seconds; zero if the rig has no such clip.
    float ClipLength(std::string_view name);

    /// From the sheet, as the bone has carried it, to the world.
    Affine BoneToWorld(int bone);
    Vec2 BoneWorldPosition(int bone) { return BoneToWorld(bone) * Data().bones[bone].pivot; }

    /// Hands this slot and those in front of it to a new child object, which is sorted on its own. Destroying that
    /// object joins the puppet up again. Null, with an error in the log, if the rig has no such slot.
    RigPart* SplitAt(std::string_view slot);

    float timeScale = 1;
    /// Whether it steps itself every frame, seen or not. Switch it off to step by hand, or to pause.
    bool selfStepping = true;
    /// Whether its own steps ignore the game's time scale.
    bool unscaledTime = false;

private:
    friend class RigPart;

    void Prepare();
    void DrawFrom(DrawList& list, int firstSlot);

    Asset<RigData> data;
    std::string firstSkin;
    std::string firstClip;
    bool loopFirstClip = true;
    bool flipped = false;

    bool prepared = false;
    Skeleton skeleton;
    Tracks tracks{skeleton};
    mutable SkeletonPainter painter{skeleton};
    std::optional<Vec2> lastPosition;
    std::vector<int> cuts;  ///< The first slot of each active part.
};

}  // namespace engine::inline rig
