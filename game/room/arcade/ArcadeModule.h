#pragma once

namespace game::inline room {

/// Registers the arcade's doors, machines and lights.
void StartArcadeModule();

}  // namespace game::inline room
