#pragma once

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

/// The SDK speaks of the engine without qualification. Every header of this layer starts here.
namespace sdk {
using namespace engine;
}  // namespace sdk
