/*
 * Maps machines to spotlights and lights one of them for a while on request, as long as the full
 * light show is off.
 */
#include "game/room/arcade/ArcadeRoomLights.h"

#include "engine/content/Fields.h"

namespace game::inline room {

void ArcadeRoomLights::Describe(Fields& fields) {
    MainRoomLights::Describe(fields);
    fields.Required("toyLights", toyLights);
}

void ArcadeRoomLights::LightUpToy(ToyType toy, float appearTime, float appearDelay, float showTime, float hideTime) {
    auto* const lights = dynamic_cast<ArcadeRoomLights*>(Instance().Get());
    if (!lights || lights->isShowing || !lights->toyLights.contains(toy)) return;

    const Handle<RoomSpotlight> spotlight = lights->toyLights.at(toy);
    spotlight->Show(appearTime, appearDelay);
    // The wait covers the delay, the fade in and the showing: 0.5, 1 and 2 seconds make 3.5. The
    // full show may have begun meanwhile, so isShowing is checked again before the spotlight goes
    // dark.
    lights->After(appearTime + appearDelay + showTime, [=] {
        if (!lights->isShowing) spotlight->Hide(hideTime);
    });
}

}  // namespace game::inline room
