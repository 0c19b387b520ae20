#pragma once

namespace engine::inline render {

/// Registers the renderer's components and frame work with the engine. Runs once, before the first scene.
void StartRenderModule();

}  // namespace engine::inline render
