#pragma once

#include "tools/bake/preview/Preview.h"

namespace tools::inline bake {

/// Adds the named pictures to `sheet`, all at one scale, drawn straight from their sources.
void PreviewPictures(const Sources& sources, const std::vector<std::string>& names, const PreviewOptions& options,
                     ContactSheet& sheet);

}  // namespace tools::inline bake
