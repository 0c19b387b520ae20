/*
 * Takes a creature through a door: BeginTransition() claims the door and starts the teleport,
 * whose callback FinishTransition() turns the target room into a scene change. Unlocks are saved
 * per room type and read back in OnCreated(), while the selected animal is held in global state
 * and not saved here.
 */
#include "game/frame/rooms/RoomEntrance.h"

#include <fmt/format.h>
#include "engine/core/Log.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/colliders/HoverFeedback.h"
#include "game/frame/input/InputManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

namespace {

struct State {
    std::optional<AnimalSelectionData> selected;
};

// Arcade gives "ArcadeEntranceUnlocked". The enumerator's name is part of the key, so renaming one
// loses the unlocks saved under it.
std::string UnlockKey(RoomType type) {
    return fmt::format("{}EntranceUnlocked", EnumName(type));
}

}  // namespace

bool RoomEntrance::IsEntranceUnlocked(RoomType type) {
    return SavedData::GetInt(UnlockKey(type)) == 1;
}

void RoomEntrance::UnlockEntrance(RoomType type) {
    SavedData::SetInt(UnlockKey(type), 1);
}

void RoomEntrance::SelectEntranceAnimal(const AnimalSelectionData& animal) {
    Global<State>().selected = animal;
}

std::optional<AnimalSelectionData> RoomEntrance::TryGetSelectedAnimal() {
    return Global<State>().selected;
}

void RoomEntrance::ClearSelectedAnimal() {
    Global<State>().selected.reset();
}

void RoomEntrance::Describe(Fields& fields) {
    fields.Optional("targetRoom", targetRoom);
    fields.Optional("unlockedByDefault", unlockedByDefault);
    fields.Optional("feedback", feedback);
}

void RoomEntrance::OnCreated() {
    SetUnlocked(unlockedByDefault || IsEntranceUnlocked(targetRoom));
}

void RoomEntrance::OnActivated() {
    ListenWhileActive(InputManager::OnInputStateChanged(), [this](bool enabled) { canClick = enabled; });
}

void RoomEntrance::SetUnlocked(bool unlocked) {
    isUnlocked = unlocked;
    if (feedback) feedback->canHover = unlocked;
}

void RoomEntrance::Unlock() {
    SetUnlocked(true);
    UnlockEntrance(targetRoom);
}

void RoomEntrance::SetAnimal(Handle<BaseAnimalBehaviour> passing) {
    animal = passing;
    // Setting null frees the door, and hovering comes back if it is unlocked.
    if (feedback) feedback->canHover = isUnlocked && !animal;
}

void RoomEntrance::BeginTransition(BaseAnimalBehaviour& passing) {
    if (animal) return;
    // Checked before the door is claimed, so a door without a target stays free.
    if (targetRoom == RoomType::Undefined) return Log::Error("Target room not set");
    // Claims the door before the teleport starts, so a second creature is turned away by the check
    // above. The callback below uses `this`, so the door must outlast the teleport.
    SetAnimal(passing);
    passing.BeginTeleportingToRoom(targetRoom, [this] { FinishTransition(); });
}

void RoomEntrance::FinishTransition() {
    switch (targetRoom) {
        case RoomType::Undefined: return BaseRoomController::ChangeScene(Scenes::Intro, false);
        case RoomType::Main: return BaseRoomController::ChangeScene(Scenes::Room, true);
        case RoomType::Arcade: return BaseRoomController::ChangeScene(Scenes::ArcadeRoom, true);
        case RoomType::Naming: return BaseRoomController::ChangeScene(Scenes::Naming, true);
        case RoomType::Basketball: return BaseRoomController::ChangeScene(Scenes::Basketball, false);
        case RoomType::BodyPaint: return BaseRoomController::ChangeScene(Scenes::BodyPaint, false);
    }
    // Reached by a type that has no case above: it leads to the main room, without an ad.
    BaseRoomController::ChangeScene(Scenes::Room, false);
}

}  // namespace game::inline frame
