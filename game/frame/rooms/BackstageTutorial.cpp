#include "game/frame/rooms/BackstageTutorial.h"

#include "engine/core/Log.h"
#include "game/creatures/roster/AnimalController.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomUIManager.h"

namespace game::inline frame {

namespace {

/// The creature that opens the arcade's door, and so is never wished for.
constexpr UnicornTypes KEY_KIND = UnicornTypes::TallRetro;

constexpr int PRESENT_SLOT = 29;

constexpr float MUSIC_DUCKING = -0.5f;
constexpr float WHOLE_ROOM = 100;

}  // namespace

void BackstageTutorial::Describe(Fields& fields) {
    fields.Required("animalMoveTarget1", animalMoveTarget1);
    fields.Required("hintHandInitSpawn", hintHandInitSpawn);
    fields.Required("hintHandTargetShop", hintHandTargetShop);
    fields.Optional("step1WaitTime", step1WaitTime);
    fields.Optional("testModeOn", testModeOn);
}

std::optional<BackstageTutorial::Wishes> BackstageTutorial::ChooseWishes(UnicornTypes visitor) const {
    using enum UnicornTypes;
    if (testModeOn) return Wishes{SmallBlue, SmallChonky};

    Wishes wishes = visitor == SmallBlue ? Wishes{SmallChonky, TallEmo} : Wishes{SmallBlue, SmallChonky};
    const std::vector<UnicornTypes> adults = PlayerDataManager::GetAdultUnicorns(false);
    const auto isSpare = [&](UnicornTypes kind) { return kind != KEY_KIND && kind != wishes[0] && kind != wishes[1]; };
    for (UnicornTypes& wish : wishes) {
        if (std::ranges::count(adults, wish) > 0) continue;
        const auto spare = std::ranges::find_if(adults, isSpare);
        if (spare == adults.end()) {
            Log::Error("No available vivlets to start tutorial. Maybe try enabling test mode?");
            return std::nullopt;
        }
        wish = *spare;
    }
    return wishes;
}

void BackstageTutorial::BeginTutorial(UnicornTypes visitor, Wishes wishes, std::function<void()> onComplete) {
    AddTutorialEndCallback(std::move(onComplete));
    MusicController::ChangeMusicVolume(Owner(), MUSIC_DUCKING, 0, WHOLE_ROOM);
    Start(Sequence(visitor, wishes));
}

void BackstageTutorial::AddTutorialEndCallback(std::function<void()> callback) {
    OnComplete.Subscribe(std::move(callback)).Detach();
}

Task BackstageTutorial::Sequence(UnicornTypes, Wishes) {
    co_await Seconds(step1WaitTime);
    BaseRoomController::ActivateUI(0);
    EndTutorial();
}

void BackstageTutorial::EndTutorial() {
    MusicController::ResetMusicVolume(Owner());
    OnComplete.Raise();
    OnComplete.Clear();
    AnimalController::SpawnAnimal(UnicornTypes::DedozevGinger, true, PRESENT_SLOT, true);

    const auto hud = BaseRoomController::UiManager();
    hud->SetDraggablesVisibility(true);
    hud->DisableTutorialMode();
    BaseRoomController::ExtendRoomWidth();
    Owner().Destroy();
}

}  // namespace game::inline frame
