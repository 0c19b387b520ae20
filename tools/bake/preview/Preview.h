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

    /// Of a template, a scene or a clip.
    std::optional<float> time;
    std::optional<int> frames;

    std::optional<std::pair<int, int>> size;
    std::optional<std::pair<float, float>> camera;
    std::optional<float> cameraSize;
    /// Keeps the game's components, which are otherwise left out.
    bool live = false;

    RigPreviewOptions rig;
};

/// Draws everything that the options name on one image. Throws if something is missing or broken.
/// `startUp` runs the start-up hooks of the app that templates, scenes and rigs are shown in.
engine::Image Preview(const BakeSettings& settings, const PreviewOptions& options,
                      const std::function<void()>& startUp);

}  // namespace tools::inline bake
