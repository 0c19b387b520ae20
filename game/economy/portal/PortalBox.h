#pragma once

#include <array>

#include "engine/content/Template.h"
#include "game/economy/boxes/LockedBox.h"

namespace game::inline creatures {
class BaseAnimalBehaviour;
}

namespace game::inline economy {

/// The crate that holds the portal. Each of its two locks shows the egg of a key creature, who runs over and opens it
/// on growing up. Opened, the box flies out of view, and only then raises `OnBoxOpen`.
class PortalBox final : public LockedBox {
public:
    /// While it is, the sequence has the camera.
    static bool IsPortalBoxUnlockSequenceActive();
    /// Sends the adults that roam near `target`, or between it and the nearer end of the room, to its other side,
    /// out of the walker's way.
    static void StopOtherMovingAnimals(const BaseAnimalBehaviour& walker, Vec3 target);

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Shows it, without the locks of keys that are already adult.
    void Init() override;
    bool AllLocksUnlocked() const override { return locks[0].isOpen && locks[1].isOpen; }
    void UnlockLock(bool first, BaseAnimalBehaviour& key);

    Vec3 DefaultBoxFxPos() const { return camTarget->Position(); }
    void PlayFx(Vec3 position) const { Instantiate(starFxPrefab, position); }

private:
    struct Lock {
        BoxTrack track;
        /// They burst when they are activated, and mark where the lock hangs.
        Handle<Object> particles;
        bool isOpen = false;
    };

    void Open() override;
    void Bounce();
    Task UnlockSequence(size_t which, Handle<BaseAnimalBehaviour> key);
    Task RunToLock(Vec3 lockPosition, Handle<BaseAnimalBehaviour> key);
    Task ShowKey();
    void DropMainChain();

    std::array<Lock, 2> locks{{{BoxTrack::FirstLock}, {BoxTrack::SecondLock}}};
    Handle<Object> keyPopup;
    Handle<Object> camTarget;
    Template starFxPrefab;
    Template keyFxPrefab;
    /// How fast the key creature runs, and the camera with it.
    float cameraMoveSpeed = 6;

    float initialY = 0;
};

}  // namespace game::inline economy
