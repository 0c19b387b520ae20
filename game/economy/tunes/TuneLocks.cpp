/*
 * Keeps the saved lock state of things sold for tunes, and runs the price tag that hangs over
 * them. The two classes do not call each other: LockedWithTunes reads and writes the saved state,
 * while TunesLock handles only the drawing, its tap areas and the opening effect.
 */
#include "game/economy/tunes/TuneLocks.h"

#include "engine/core/Tween.h"
#include "engine/rig/Rig.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/colliders/Collideable.h"
#include "game/frame/colliders/RigTapArea.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {

void LockedWithTunes::Describe(Fields& fields) {
    fields.Optional("lockedType", lockedType);
    fields.Optional("tunesCount", tunesCount);
}

bool LockedWithTunes::IsLocked() const {
    // The key stands for the unlocked state, so 0 means locked and 1 unlocked.
    return SavedData::GetInt(SaveKey()) == 0;
}

void LockedWithTunes::Unlock(bool) {
    SavedData::SetInt(SaveKey(), 1);
}

void LockedWithTunes::Lock() {
    SavedData::SetInt(SaveKey(), 0);
}

std::string LockedWithTunes::SaveKey() const {
    // Karaoke gives "UnlockedWithTune_Karaoke". Objects of the same type share one state, and
    // renaming an enum value would lose what was saved under it.
    return fmt::format("UnlockedWithTune_{}", EnumName(lockedType));
}

void TunesLock::Describe(Fields& fields) {
    fields.Required("lockIcon", lockIcon);
    fields.Required("tunesLabel", tunesLabel);
    fields.Required("fxTemplate", fxTemplate);
    fields.Optional("fxPos", fxPos);
    fields.Optional("fadeOutDelay", fadeOutDelay);
    fields.Optional("fadeOutTime", fadeOutTime);
    fields.Optional("tapArea", tapArea);
    fields.Optional("lockSlots", lockSlots);
}

void TunesLock::Validate() {
    Rig* const rig = RigAbove();
    if (!rig) return;
    for (const std::string& name : lockSlots) {
        if (rig->Data().FindSlot(name) == RigData::NONE)
            throw ContentError(fmt::format("the rig '{}' has no slot '{}' for the lock", rig->Data().path, name));
    }
}

void TunesLock::OnStarted() {
    if (tapArea) {
        // Takes the icon's bounds into the world and from there into the tap area's own space. An
        // icon 2 wide, at twice the area's scale, gives a width of 4.
        const Rect drawn = Affine(tapArea->Owner().WorldMatrix()).Inverse() * Affine(lockIcon->Owner().WorldMatrix()) *
                           lockIcon->LocalBounds();
        tapArea->SetSize(drawn.Size());
        tapArea->SetOffset(drawn.Center());
    }

    Rig* const rig = RigAbove();
    if (!rig || lockSlots.empty()) return;
    // On the rig, at the depth that the lock is drawn at; it swells with the machine and does not swing with the tag.
    Object& area = Object::Create("LockTapArea", &rig->Owner());
    area.AddComponent<BoxCollider2D>();
    area.AddComponent<Collideable>();
    auto& fitted = area.AddComponent<RigTapArea>();
    fitted.slots = lockSlots;
    fitted.margin = 0;
    lockArea = area;
}

void TunesLock::HideLock() {
    Owner().SetActive(false);
    // The area hangs under the rig and not under the tag, so deactivating the tag does not reach
    // it.
    if (lockArea) lockArea->SetActive(false);
}

Rig* TunesLock::RigAbove() const {
    // The search starts at the parent, so a rig on the tag itself is passed over.
    return Owner().Parent() ? Owner().Parent()->GetComponentInParent<Rig>() : nullptr;
}

void TunesLock::UnlockLock(bool animate) {
    // Taps end before the fade; otherwise the lock would go on taking them for 0.4 + 0.3 = 0.7
    // seconds with the default times.
    if (tapArea) tapArea->SetEnabled(false);
    if (lockArea) lockArea->SetActive(false);
    if (!animate) return HideLock();
    SoundController::PlaySound(Sounds::BoxOpen, 1, true, Owner().Position().x);
    Instantiate(fxTemplate, Owner().ToWorld(fxPos));
    // The tween drives the icon alone, and the label copies its alpha at each update so that both
    // fade together.
    Tween::Alpha(*lockIcon, 0, fadeOutTime)
        .Delay(fadeOutDelay)
        .OnUpdate([this] { tunesLabel->color.a = lockIcon->color.a; })
        .OnComplete([this] { HideLock(); });
}

}  // namespace game::inline economy
