#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "game/economy/matching/MatchingHintData.h"
#include "game/ui/popups/PopupBase.h"

namespace game::inline creatures {
class MergeHintAnimal;
}

namespace game::inline economy {

/// The bubble over the matching machine that suggests the next pair. It stays up if the player owns both creatures;
/// otherwise it is an optional hint, and goes after a while.
class PopupMatchingHint final : public PopupBase {
public:
    static constexpr float MAX_ACTIVE_TIME = 10;
    static constexpr float COOL_DOWN_TIME = 10;

    void Describe(Fields& fields) override;
    void Tick() override;
    void Hide(bool instant) override;

    void Init(MatchingHintData recipes);
    /// Does nothing while it cools down.
    void TryShowHint();
    /// Also ends a cooldown. With `ignoreVisualUpdateIfSame`, the recipe that is on show is not shown anew, and if it
    /// is optional it goes.
    void TryShowOrUpdateHint(bool ignoreVisualUpdateIfSame);
    void BeginCoolDown();
    void EndCoolDown();

    bool IsOptional() const { return isOptional; }
    const std::optional<AnimalCombination>& ShownHint() const { return currentlyShownHint; }

    /// The buttons for the first and the second pod.
    std::array<Handle<MergeHintAnimal>, 2> suggestedAnimals;

private:
    void ShowParent(int index, UnicornTypes kind);

    std::array<Handle<Sprite>, 2> animalPictures;
    Handle<Sprite> resultPicture;
    float eggSpriteSize = 1, animalSpriteSize = 1;

    MatchingHintData matchingData{{}};
    std::optional<AnimalCombination> currentlyShownHint;
    bool isOptional = false;
    float activeTime = MAX_ACTIVE_TIME;
    float activeTimer = 0;
    float coolDownTimer = 0;
};

}  // namespace game::inline economy
