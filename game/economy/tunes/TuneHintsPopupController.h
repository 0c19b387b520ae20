#pragma once

#include <map>

#include "game/minigames/GamesList.h"
#include "game/ui/buttons/AnimatableButton.h"
#include "game/ui/popups/PopupController.h"

namespace game::inline economy {

/// Shows where more tunes are to be had: in a game, which it starts even if that is still locked, or in the room.
class TuneHintsPopupController final : public PopupController {
public:
    /// The scene's own, shown or not.
    static TuneHintsPopupController* Find();
    /// Shows the popup with the games drawn for the next tune; with `tunesInRoom`, the first of them and the map.
    static void Offer(bool tunesInRoom);

    void Describe(Fields& fields) override;
    void OnActivated() override;

    /// Up to two of the games that have a button and a tune to give, in random order.
    std::vector<GamesList> GetRandomTuneMinigames() const;
    void SetMinigames(const std::vector<GamesList>& games);

    Event<>& OnMapHintClick() const { return mapButton->OnClick; }

private:
    Handle<AnimatableButton> mapButton;
    std::map<GamesList, Handle<AnimatableButton>> gameButtons;
};

}  // namespace game::inline economy
