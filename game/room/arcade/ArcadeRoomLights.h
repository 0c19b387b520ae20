#pragma once

#include <map>

#include "game/frame/scenery/MainRoomLights.h"
#include "game/room/toys/ToyType.h"

namespace game::inline room {

/// The arcade's party lights, each of which can also pick out one machine.
class ArcadeRoomLights final : public MainRoomLights {
public:
    /// Does nothing in another room, or while all the lights are on.
    static void LightUpToy(ToyType toy, float appearTime, float appearDelay, float showTime, float hideTime);

    void Describe(Fields& fields) override;

private:
    std::map<ToyType, Handle<RoomSpotlight>> toyLights;
};

}  // namespace game::inline room
