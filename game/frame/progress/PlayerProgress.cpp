#include "game/frame/progress/PlayerProgress.h"

#include "engine/core/WallClock.h"
#include "engine/platform/Preferences.h"

namespace game::inline frame {

namespace {

DateTime LoadLastTime() {
    const std::string text = SavedData::GetString(SaveKey(SavedDataKeys::LastTime));
    // The room's own pattern comes first: a day-first locale would read its 3 May as 5 March.
    if (const auto time = DateTime::ParseExact(text, PlayerDataManager::LAST_TIME_PATTERN)) {
        return std::min(DateTime::FromTicks(time->Ticks(), DateKind::Local), WallClock::Now());
    }
    DateTime time;
    return SavedDataHelper::TryGetUnfixedDateTime(text, time) ? time : std::min(time, WallClock::Now());
}

}  // namespace

PlayerProgress::PlayerProgress()
    : isMusicOn(Preferences::GetInt("Music", 1) == 1),
      isSfxOn(Preferences::GetInt("SFX", 1) == 1),
      lastTime(LoadLastTime()) {
    // These two keys exist from the first use on.
    portalState.Set(portalState.Get());
    minigameLevel.Set(minigameLevel.Get());
    for (const auto& [kind, name] : ENUM_MEMBERS<UnicornTypes>) {
        animalLifeTypes.try_emplace(kind, std::string(name), AnimalLifeTypes::Null);
    }
}

}  // namespace game::inline frame
