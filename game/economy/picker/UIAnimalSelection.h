#pragma once

#include <functional>
#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Picture.h"
#include "game/frame/Singleton.h"

namespace game::inline ui {
class AnimatableButton;
class UIBoardCarousel;
}  // namespace game::inline ui

namespace game::inline economy {

class UIAnimalSelectionBtn;

/// The overlay on which the player picks the adult to take to a game. A creature keeps the place that it first got.
class UIAnimalSelection final : public Singleton<UIAnimalSelection> {
public:
    static constexpr int BUTTONS_PER_BOARD = 12;

    /// Calls back once the choice is in `AnimalSelection`, and stays open. Does nothing if the scene has no picker.
    static void OpenOverlay(std::function<void()> onSelectComplete);

    void Describe(Fields& fields) override;
    void Validate() override;
    void Close();

private:
    void Open(std::function<void()> callback);
    void CreateButtons();
    void Refresh();
    void SelectAnimal(const UIAnimalSelectionBtn& button) const;
    Task PopIn();

    Handle<Object> parentObj;
    Handle<UIBoardCarousel> boardCarousel;
    std::vector<Handle<Object>> boards;
    Template buttonTemplate;
    /// The backgrounds of the buttons in use, in turn.
    std::vector<Picture> colors;
    Handle<AnimatableButton> backBtn;

    std::vector<Handle<UIAnimalSelectionBtn>> buttons;
    std::function<void()> onSelectComplete;
};

}  // namespace game::inline economy
