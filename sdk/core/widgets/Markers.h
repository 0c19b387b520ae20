#pragma once

#include "engine/core/Component.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// Marks the maker's intro scene.
class IntroSceneController final : public Component {};

/// Marks a canvas as the SDK's.
class CanvasHelper final : public Component {};

}  // namespace sdk::inline core
