#pragma once

namespace game::inline frame {

/// Registers the components of touch dispatch, dragging, drop targets and the room camera.
void StartTouchModule();

}  // namespace game::inline frame
