#include "game/frame/camera/NavBtn.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "game/frame/camera/CameraMovement.h"

namespace game::inline frame {

void NavBtn::Describe(Fields& fields) {
    fields.Required("speed", speed);
}

void NavBtn::Tick() {
    if (!touch) return;
    if (const auto camera = CameraMovement::Instance()) camera->MovePosition(speed * Time::Delta());
    if (touch->HasEnded()) touch = nullptr;
}

}  // namespace game::inline frame
