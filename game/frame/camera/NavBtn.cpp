#include "game/frame/camera/NavBtn.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline frame {

namespace {

/// With less than this left to scroll, the room has ended.
constexpr float LAST_STRETCH = 0.2f;
constexpr float FADE_SPEED = 4;
constexpr float HELD_SCALE = 0.85f;
constexpr float SCALE_SPEED = 2;

}  // namespace

void NavBtn::Describe(Fields& fields) {
    fields.Required("speed", speed);
    fields.Required("look", look);
}

void NavBtn::OnStarted() {
    // A room that opens at one of its ends shows that arrow faded from the start, not fading as the room comes in.
    const auto camera = CameraMovement::Instance();
    if (!camera) return;
    const bool leadsOn = LeadsOn(*camera);
    look->blocksRaycasts = leadsOn;
    look->alpha = leadsOn ? 1 : 0;
}

bool NavBtn::LeadsOn(const CameraMovement& camera) const {
    const float ahead = camera.Owner().Position().x + Sign(speed) * LAST_STRETCH;
    return camera.ClampX(ahead, camera.CamHalfWidth()) == ahead;
}

void NavBtn::Tick() {
    const auto camera = CameraMovement::Instance();
    if (!camera) return;
    // While touches are blocked the record is not refreshed, and would go on saying that the finger is down.
    if (touch && (!Input::FindTouch(touch->touch.fingerId) || PopupsManager::HasActivePopup())) touch = nullptr;
    if (touch) camera->MovePosition(speed * Time::Delta());

    const bool leadsOn = LeadsOn(*camera);
    look->blocksRaycasts = leadsOn;
    look->alpha = MoveTowards(look->alpha, leadsOn ? 1 : 0, FADE_SPEED * Time::Delta());
    Owner().SetLocalScale(MoveTowards(Owner().LocalScale().y, touch ? HELD_SCALE : 1, SCALE_SPEED * Time::Delta()));
}

}  // namespace game::inline frame
