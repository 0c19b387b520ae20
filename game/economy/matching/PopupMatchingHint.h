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
/// otherwise it is an optional hint, and goes after a while. It slides sideways, its tail still over the machine, to
/// stand clear of the HUD, and folds away while the machine stands where no such place is left.
class PopupMatchingHint final : public PopupBase {
public:
    static constexpr float MAX_ACTIVE_TIME = 10;
    static constexpr float COOL_DOWN_TIME = 10;

    void Describe(Fields& fields) override;
    void OnCreated() override;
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
    /// Slides it clear of the HUD, or folds it while it cannot be.
    void StandClearOfHud();

    std::array<Handle<Sprite>, 2> animalPictures;
    Handle<Sprite> resultPicture;
    float eggSpriteSize = 1, animalSpriteSize = 1;
    /// How far it may slide either way, in units, with its tail still over the machine.
    float reach = 0;

    Handle<Sprite> bubble;
    Vec3 home{};
    float offset = 0;
    float fit = 1, fitVelocity = 0;

    MatchingHintData matchingData{{}};
    std::optional<AnimalCombination> currentlyShownHint;
    bool isOptional = false;
    float activeTime = MAX_ACTIVE_TIME;
    float activeTimer = 0;
    float coolDownTimer = 0;
};

}  // namespace game::inline economy
