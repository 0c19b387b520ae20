/*
 * Runs the overlay for choosing an adult creature, from its pop-in to the callback that reports
 * the choice. The first Open builds an empty button for each place on the boards, and Refresh then
 * gives a place to each adult that has none yet. A click stores the kind in AnimalSelection and
 * calls back, and the overlay stays up until Close.
 */
#include "game/economy/picker/UIAnimalSelection.h"

#include "game/creatures/roster/AnimalSelection.h"
#include "game/economy/picker/UIAnimalSelectionBtn.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/ui/scrolling/UIBoardCarousel.h"

namespace game::inline economy {

namespace {

constexpr float POP_TIME = 0.2f;

}  // namespace

void UIAnimalSelection::OpenOverlay(std::function<void()> onSelectComplete) {
    if (Instance()) Instance()->Open(std::move(onSelectComplete));
}

void UIAnimalSelection::Describe(Fields& fields) {
    fields.Required("parentObj", parentObj);
    fields.Required("boardCarousel", boardCarousel);
    fields.Required("boards", boards);
    fields.Required("buttonTemplate", buttonTemplate);
    fields.Required("colors", colors);
    fields.Required("backBtn", backBtn);
    fields.Method("Close", [this] { Close(); });
}

void UIAnimalSelection::Validate() {
    if (boards.size() * BUTTONS_PER_BOARD < AllKinds().size()) throw ContentError("the boards must hold every kind");
    if (colors.empty()) throw ContentError("the buttons need a colour");
}

void UIAnimalSelection::Open(std::function<void()> callback) {
    onSelectComplete = std::move(callback);
    if (buttons.empty()) CreateButtons();
    parentObj->SetActive(true);
    Refresh();
    // Ends a pop-in left from an earlier Open, so that two don't work on the carousel and back
    // button at once.
    StopAllTasks();
    Start(PopIn());
}

void UIAnimalSelection::Close() {
    StopAllTasks();
    backBtn->Disable();
    parentObj->SetActive(false);
    onSelectComplete = {};
}

void UIAnimalSelection::CreateButtons() {
    for (Object* board : boards) {
        for (int i = 0; i < BUTTONS_PER_BOARD; ++i) {
            auto& button = Instantiate<UIAnimalSelectionBtn>(buttonTemplate, board);
            Listen(button.OnClick, [this, &button] { SelectAnimal(button); });
            buttons.emplace_back(button);
        }
    }
}

void UIAnimalSelection::Refresh() {
    // Places are filled from the front, so the number in use is also the index of the first empty
    // one.
    size_t used = std::ranges::count_if(buttons, [](const auto& button) { return button->IsSet(); });
    for (const UnicornTypes kind : PlayerDataManager::GetAdultUnicorns(true)) {
        if (std::ranges::any_of(buttons, [kind](const auto& button) { return button->Kind() == kind; })) continue;
        // Colours repeat in order: with three, the button at index 3 gets colour 0 again.
        buttons.at(used)->SetupButton(kind, colors[used % colors.size()]);
        ++used;
    }
    // Rounds up to whole boards: 12 creatures need 23 / 12 = 1, and 13 need 24 / 12 = 2.
    boardCarousel->SetBoardCount((static_cast<int>(used) + BUTTONS_PER_BOARD - 1) / BUTTONS_PER_BOARD);
}

void UIAnimalSelection::SelectAnimal(const UIAnimalSelectionBtn& button) const {
    AnimalSelection::SetSelectedAnimal(AnimalSelectionData::Of(button.Kind()));
    // Calls a copy, because the callback may call Close, which empties onSelectComplete while it
    // would still be running.
    if (const auto callback = onSelectComplete) callback();
}

Task UIAnimalSelection::PopIn() {
    Object& carousel = boardCarousel->Owner();
    backBtn->Hide(0);
    Tween::CancelAll(carousel);
    carousel.SetLocalScale(0);
    SoundController::PlaySoundCustomPitch(Sounds::PopupAppear, 1);
    Tween::Scale(carousel, 1, POP_TIME).Ease(Ease::OutBack);
    co_await Seconds(POP_TIME);
    backBtn->Show(POP_TIME);
    backBtn->Enable();
}

}  // namespace game::inline economy
