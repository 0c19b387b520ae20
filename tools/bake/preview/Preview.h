#pragma once

#include "tools/bake/Bakery.h"
#include "tools/bake/preview/ContactSheet.h"
#include "tools/bake/preview/RigPreview.h"

#include <optional>

namespace tools::inline bake {

/// The command line of `vivlets-bake preview`; docs/content/preview.md explains it.
struct PreviewOptions {
    std::vector<std::string> names;
    std::string background = "#dfe3f5";
    std::optional<double> zoom;

    bool parts = false;
    std::vector<std::string> show, hide;
    /// Means the drawing where a rig has the same name.
    bool picture = false;

    RigPreviewOptions rig;
};

/// Draws everything that the options name on one image. Throws if something is missing or broken.
engine::Image Preview(const BakeSettings& settings, const PreviewOptions& options);

}  // namespace tools::inline bake
