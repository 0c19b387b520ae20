#pragma once

#include "game/minigames/GamesList.h"
#include "game/ui/games/GamesContainerButton.h"

namespace game::inline ui {

/// An entry that starts a game.
class GameButton final : public GamesContainerButton {
public:
    void Describe(Fields& fields) override;

    GamesList Game() const { return game; }
    /// The marker that says that a tune can be won here; may be empty.
    Handle<Object> Tune() const { return tune; }

    Event<GamesList> OnPlayGame;

private:
    void TrySetNotification(bool unlocked) override;
    void OnButtonClick() override;
    void PlayGame();

    GamesList game = GamesList::Jumper;
    /// The player picks a creature first.
    bool openAnimalSelect = false;
    Handle<Object> tune;
};

BOOST_DEFINE_ENUM_CLASS(TargetObjectType, None, FairyGirl)

/// An entry that closes the menu and turns the camera to something in the room.
class GameButtonShowObject final : public GamesContainerButton {
public:
    void Describe(Fields& fields) override;
    std::optional<Vec3> TryGetObjectPosition();

private:
    void OnButtonClick() override;

    TargetObjectType targetObjectType = TargetObjectType::None;
    Handle<Object> targetObject;
};

}  // namespace game::inline ui
