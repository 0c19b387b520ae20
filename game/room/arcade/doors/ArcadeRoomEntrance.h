#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/room/arcade/doors/ArcadeDoor.h"
#include "game/room/toys/HeldSound.h"

namespace game::inline room {

/// The main room's door to the arcade. Its padlock shows the egg of the key kind, who opens it on growing up.
class ArcadeRoomEntrance final : public ArcadeDoor, public IPointerClickHandler {
public:
    /// While it is, the sequence has the camera.
    static bool IsArcadeEntranceUnlockSequenceActive();

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Does nothing unless the door is locked and this new adult is its key.
    void TryUnlockEntrance(BaseAnimalBehaviour& animal);
    /// The creature runs to the lock, opens it and goes through.
    void UnlockWithAnimal(BaseAnimalBehaviour& animal);
    /// Opens it without anyone coming.
    void ForceUnlock();

private:
    Task Depart(Handle<BaseAnimalBehaviour> passenger) override;
    void OnHoverChanged(bool hovered) override;

    void SetUpLock();
    void ShowLock();
    Task RunToLock(Handle<BaseAnimalBehaviour> key);
    Task UnlockSequence(Handle<BaseAnimalBehaviour> key);
    Task ComeHome(Handle<BaseAnimalBehaviour> passenger);

    Handle<Object> walkTarget;
    Handle<Object> camTarget;
    /// How fast the key creature runs, and the camera with it.
    float cameraMoveSpeed = 6;
    Handle<ParticleSystem> particles;
    Asset<AudioClip> doorOpenSfx, doorCloseSfx, vivletExitSfx;
    float vivletExitSfxDelay = 0;

    HeldSound doorSound;
    bool unlockSequenceInProgress = false;
};

}  // namespace game::inline room
