#include "game/economy/tunes/TuneLocks.h"

#include "engine/core/Tween.h"
#include "game/frame/audio/SoundController.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {

void LockedWithTunes::Describe(Fields& fields) {
    fields.Optional("lockedType", lockedType);
    fields.Optional("tunesCount", tunesCount);
}

bool LockedWithTunes::IsLocked() const {
    return SavedData::GetInt(SaveKey()) == 0;
}

void LockedWithTunes::Unlock(bool) {
    SavedData::SetInt(SaveKey(), 1);
}

void LockedWithTunes::Lock() {
    SavedData::SetInt(SaveKey(), 0);
}

std::string LockedWithTunes::SaveKey() const {
    return fmt::format("UnlockedWithTune_{}", EnumName(lockedType));
}

void TunesLock::Describe(Fields& fields) {
    fields.Required("lockIcon", lockIcon);
    fields.Required("tunesLabel", tunesLabel);
    fields.Required("fxTemplate", fxTemplate);
    fields.Optional("fxPos", fxPos);
    fields.Optional("fadeOutDelay", fadeOutDelay);
    fields.Optional("fadeOutTime", fadeOutTime);
}

void TunesLock::UnlockLock(bool animate) {
    if (!animate) return HideLock();
    SoundController::PlaySound(Sounds::BoxOpen, 1, true, Owner().Position().x);
    Instantiate(fxTemplate, Owner().ToWorld(fxPos));
    Tween::Alpha(*lockIcon, 0, fadeOutTime)
        .Delay(fadeOutDelay)
        .OnUpdate([this] { tunesLabel->color.a = lockIcon->color.a; })
        .OnComplete([this] { HideLock(); });
}

}  // namespace game::inline economy
