/*
 * Joins a machine's toys, its price lock and its effects into one thing that can be bought. Taps
 * and drops become events that carry the machine, and the listener decides on the sale. IsLocked
 * asks PlayerDataManager on every call, while Lock and Unlock dress the parts to match.
 */
#include "game/room/arcade/ArcadeUnlockableToy.h"

#include "game/frame/progress/PlayerDataManager.h"
#include "game/room/arcade/Taps.h"

namespace game::inline room {

namespace {

constexpr float SPARKLES_VOLUME = 0.7f;

}  // namespace

void ArcadeUnlockableToy::Describe(Fields& fields) {
    LockedWithTunes::Describe(fields);
    fields.Required("type", type);
    fields.Required("includedToyBases", includedToyBases);
    fields.Required("tunesLock", tunesLock);
    fields.Optional("glowParticles", glowParticles);
    fields.Optional("hockeyAnimations", hockeyAnimations);
}

void ArcadeUnlockableToy::OnCreated() {
    for (const auto& toy : includedToyBases) Listen(toy->OnTryEquipLockedToy, [this] { NotifyDraggedOver(); });
}

void ArcadeUnlockableToy::NotifyDraggedOver() {
    if (IsLocked()) OnLockedToyDraggedOver.Raise(*this);
}

void ArcadeUnlockableToy::OnPointerClick(const PointerEvent& event) {
    // On a screen 1000 pixels tall, a finger that lifts more than 60 from where it came down was
    // scrolling, and makes no offer.
    if (IsLocked() && !WasScroll(event)) OnLockedToyClick.Raise(*this);
}

bool ArcadeUnlockableToy::IsLocked() const {
    return !PlayerDataManager::IsArcadeToyUnlocked(type);
}

void ArcadeUnlockableToy::Unlock(bool animate) {
    LockedWithTunes::Unlock(animate);
    tunesLock->UnlockLock(animate);
    for (const auto& toy : includedToyBases) {
        // Toys in any other state are passed over, so a repeated Unlock does not disturb one that
        // is already open.
        if (toy->State() == ToyState::Locked) toy->Unlock(animate);
    }
    // A machine that was owned before the visit is opened without animation, and gets no glow,
    // sound or chain clip.
    if (!animate) return;

    if (glowParticles) {
        SoundController::PlaySound(Sounds::Sparkles, SPARKLES_VOLUME, true, Owner().Position().x);
        glowParticles->Play();
    }
    if (hockeyAnimations) hockeyAnimations->PlayAnimation(AirHockeyAnimation::Unlock01, Playback::Once, CHAINS_TRACK);
}

void ArcadeUnlockableToy::Lock() {
    LockedWithTunes::Lock();
    tunesLock->SetTunesCount(Price());
    for (const auto& toy : includedToyBases) toy->SetLocked();
    if (hockeyAnimations) hockeyAnimations->PlayAnimation(AirHockeyAnimation::Lock01, Playback::Once, CHAINS_TRACK);
}

}  // namespace game::inline room
