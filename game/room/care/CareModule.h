#pragma once

namespace game::inline room {

/// The care items of the HUD, and the trash on the floor.
void StartCareModule();

}  // namespace game::inline room
