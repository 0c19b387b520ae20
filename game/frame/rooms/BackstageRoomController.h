#pragma once

#include <optional>
#include "game/frame/rooms/BaseRoomController.h"

namespace game::inline creatures {
class FairyGirlBehaviour;
}

namespace game::inline room {
class ArcadeRoomExit;
class ArcadeRoomToysController;
}  // namespace game::inline room

namespace game::inline frame {

class BackstageTutorial;

/// The controller of the arcade room.
class BackstageRoomController final : public BaseRoomController {
public:
    /// Empty outside the arcade room.
    static Handle<BackstageRoomController> Instance();
    /// Whether the first visit's tutorial has been played to its end.
    static bool IsRoomVisited();
    static bool IsFirstTimeVisit() { return !IsRoomVisited(); }

    void Describe(Fields& fields) override;
    void OnStarted() override;

private:
    float RoomPadding() const override { return 1; }
    Vec2 GetRoomWidth() override;
    void OnAnimalRelease(BaseAnimalBehaviour& animal, const OrvaTouch& touch) override;
    Scenes GoBackToScene() const override { return Scenes::Room; }
    /// Also where visitors come down out of the exit.
    std::vector<Vec3> GetPlacesKeptClear() const override;

    /// False, with nothing changed, when the player lacks the creatures that the tutorial needs.
    bool TryBeginFirstVisit();
    void BeginRegularVisit();

    Handle<ArcadeRoomToysController> toysController;
    Handle<ArcadeRoomExit> exit;
    Handle<BackstageTutorial> backstageTutorial;
    Handle<FairyGirlBehaviour> fairy;
    /// Where the content put the walls.
    std::optional<Vec2> roomWidth;
};

}  // namespace game::inline frame
