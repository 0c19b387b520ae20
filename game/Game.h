#pragma once

#include "sdk/Sdk.h"

/// The game speaks of the engine and the SDK without qualification. Every header of this layer starts here.
namespace game {
using namespace engine;
using namespace sdk;
}  // namespace game
