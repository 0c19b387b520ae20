#pragma once

#include <vector>

#include "game/creatures/animation/adult/UnicornAnimations.h"

namespace game::inline minigames {

/// Holds a puppet for each body, and shows the one that fits a kind.
class JumperAnimalController : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(UnicornTypes unicornType);

    /// A winged creature also beats its wings. Like the next one it does nothing before `Init`.
    void PlayAnimation(VivletAnimation anim, Playback playback, Direction direction);
    void PlayAnimation(VivletAnimation anim, AnimationCallback callback);

    /// A little hop in place, leaning to a side (-1 or 1), that leaves `Position` alone.
    void Bob(int side);
    void StopBobbing();

    Vec3 Position() const { return Owner().Position(); }
    void SetPosition(Vec3 position) { Owner().SetPosition(position); }

protected:
    Handle<UnicornAnimations> currentAnimations;

private:
    std::vector<UnicornAnimationsByCategory> unicorns;
    /// Otherwise it wears its kind's plain skin.
    bool loadClothes = false;

    UnicornCategory unicornCategory = UnicornCategory::Small;
};

}  // namespace game::inline minigames
