#pragma once

#include "engine/core/Color.h"
#include "tools/bake/preview/Preview.h"

namespace tools::inline bake {

/// Adds frames of a template or a scene to `sheet`, drawn by the game's own renderer. Needs a fresh PreviewApp.
void PreviewScene(const std::string& path, const PreviewOptions& options, engine::Color background,
                  ContactSheet& sheet);

}  // namespace tools::inline bake
