/*
 * Swaps, restarts and freezes a canvas puppet's rig, setting the data before the skin name.
 */
#include "game/creatures/animation/ui/RigAnimationBaseUI.h"

#include "engine/rig/Rig.h"

namespace game::inline creatures {

void SkeletonGraphicsCustom::SetPause(bool pause) {
    paused = pause;
    // A step of zero time applies the clips without moving them on.
    if (pause) SkeletonComponent()->Step(0);
}

void SkeletonGraphicsCustom::SetSkeleton(Asset<RigData> data, std::string_view skinName) {
    SkeletonComponent()->SetData(std::move(data));
    SetSkinName(skinName);
}

void SkeletonGraphicsCustom::Restart(std::string_view skinName) {
    SetSkeleton(Asset<RigData>::Load(SkeletonData().path), skinName);
}

void RigAnimationBaseUI::ChangeSkeletonData(Asset<RigData> data, std::string_view skinName) {
    // For the same rig the skin name is ignored too.
    if (data.Get() != &SkeletonData()) SetSkeleton(std::move(data), skinName);
}

}  // namespace game::inline creatures
