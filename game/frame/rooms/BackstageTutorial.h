#pragma once

#include <array>
#include <functional>
#include <optional>
#include "engine/core/Component.h"
#include "game/creatures/AnimalData.h"

namespace game::inline frame {

/// The first visit to the arcade room: the visitor wishes for two friends in turn, and the player learns to fetch them
/// from the shop.
class BackstageTutorial final : public Component {
public:
    using Wishes = std::array<UnicornTypes, 2>;

    void Describe(Fields& fields) override;

    /// Two different adults of the player's. Logs an error when there are not enough.
    std::optional<Wishes> ChooseWishes(UnicornTypes visitor) const;
    void BeginTutorial(UnicornTypes visitor, Wishes wishes, std::function<void()> onComplete);
    void AddTutorialEndCallback(std::function<void()> callback);
    /// Hands the room over to free play, and destroys this object.
    void EndTutorial();

    /// Plays on every visit, whatever creatures the player has.
    bool testModeOn = false;

private:
    Task Sequence(UnicornTypes visitor, Wishes wishes);

    Handle<Object> animalMoveTarget1;
    Handle<Object> hintHandInitSpawn;
    Handle<Object> hintHandTargetShop;
    /// How long the first wish is shown before the hand comes.
    float step1WaitTime = 2;
    Event<> OnComplete;
};

}  // namespace game::inline frame
