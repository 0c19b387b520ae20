#pragma once

#include "game/room/arcade/doors/ArcadeDoor.h"

namespace game::inline room {

/// The arcade's door to the main room, out of which visitors leap.
class ArcadeRoomExit final : public ArcadeDoor, public IPointerClickHandler {
public:
    /// The first one is slower, has the camera, and leaves the creature under manual control with its collider off.
    enum class Arrival { Regular, First };

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Await the result to go on once the creature has landed.
    TaskHandle ShowVivletEntering(BaseAnimalBehaviour& visitor, Arrival arrival);

    Vec3 AnimalSpawnPos() const { return animalSpawnPoint->Position(); }
    /// Where a visitor comes down out of the door.
    Vec3 LandingPos() const { return jumpOutPoint->Position(); }
    Object& ZoomTransform() const { return *initZoomObj; }

    /// Taps are ignored meanwhile.
    bool tutorialEnabled = false;

private:
    Task Depart(Handle<BaseAnimalBehaviour> passenger) override;
    void OnHoverChanged(bool hovered) override;

    Task Arrive(Handle<BaseAnimalBehaviour> visitor, bool isFirst);
    Task JumpOut(Handle<BaseAnimalBehaviour> visitor, float duration);

    Handle<Object> animalSpawnPoint;
    Handle<Object> jumpOutPoint;
    Handle<Object> initZoomObj;
    Handle<Object> maskObject;
    Asset<AudioClip> enterFirstTimeSfx;
};

}  // namespace game::inline room
