#pragma once

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "tools/bake/Job.h"

#include <optional>
#include <set>
#include <string>

namespace tools::inline bake {

/// What to show of a rig (docs/content/rigs.md).
struct RigPreviewOptions {
    /// Names joined by '+': skins that are combined, and clips that are layered.
    std::string skin, clip;
    /// Names or patterns joined by commas: a cell or a row for each, on top of `skin` and `clip`.
    std::string skins, clips;
    /// One moment, in place of a film strip.
    std::optional<float> time;
    int frames = 8;
    /// The longer side of a cell in pixels; by default the sheet is fitted to about 1600.
    std::optional<int> cell;
    std::optional<int> columns;
    bool onion = false;
    bool ground = false;
    bool bones = false;
};

/// The sheets that the preview will draw from, so that a rig of many skins need not wait for them all to be baked.
std::set<std::string> SheetsOfRigPreview(const Sources& sources, const std::string& path,
                                         const RigPreviewOptions& options);

/// Draws a baked rig with the game's own renderer. The app must have begun, with an offscreen window.
engine::Image PreviewRig(const std::string& path, const RigPreviewOptions& options, engine::Color background);

}  // namespace tools::inline bake
