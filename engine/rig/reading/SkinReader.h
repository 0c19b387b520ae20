#pragma once

#include "engine/content/Value.h"
#include "engine/rig/RigData.h"

namespace engine::inline rig {

/// Makes a skin from what a rig file says of it: sheets, maps of attachments and lists of those, later over earlier.
/// Throws ContentError.
Skin ReadSkin(const RigData& rig, std::string name, std::span<const Value> sources, const std::string& ownSheet);

}  // namespace engine::inline rig
