#pragma once

namespace engine::inline input {

/// Has every frame begin by taking in the fed events and sending the pointer events.
void StartInputModule();

}  // namespace engine::inline input
