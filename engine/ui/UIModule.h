#pragma once

namespace engine::inline ui {

/// Registers the UI components, the canvases' drawing and raycasts, and the layout step.
void StartUIModule();

}  // namespace engine::inline ui
