#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>
#include "engine/core/Component.h"
#include "game/creatures/AnimalData.h"

namespace game::inline creatures {
class BaseAnimalBehaviour;
}

namespace game::inline room {
class ArcadeRoomExit;
}

namespace game::inline ui {
class HintHand;
}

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
    Task BringInVisitor(UnicornTypes kind);
    /// The hand shows the way to the shop until it is open, and then the friend's button until that is tapped.
    Task GrantWish(UnicornTypes kind, float side);
    Task PointAtShop();
    Task PointAtButton(UnicornTypes kind);
    void ShowWish(UnicornTypes kind) const;
    void SummonFriend(UnicornTypes kind, Vec3 place);
    BaseAnimalBehaviour& Visitor() const;

    Handle<ArcadeRoomExit> exit;
    Handle<HintHand> hintHand;
    Handle<Object> animalMoveTarget1;
    Handle<Object> hintHandInitSpawn;
    Handle<Object> hintHandTargetShop;
    /// How long the first wish is shown before the hand comes.
    float step1WaitTime = 2;
    Event<> OnComplete;
    /// The visitor, and then its friends.
    std::vector<Handle<BaseAnimalBehaviour>> tutorialVivlets;
};

}  // namespace game::inline frame
