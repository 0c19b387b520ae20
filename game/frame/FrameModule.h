#pragma once

namespace game::inline frame {

/// Registers the game frame's components with the engine. Runs once, before the first scene.
void StartFrameModule();

}  // namespace game::inline frame
