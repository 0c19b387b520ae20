#include "tools/bake/preview/Preview.h"

#include "tools/bake/picture/Ramp.h"
#include "tools/bake/preview/PicturePreview.h"

#include <fmt/format.h>

namespace tools::inline bake {

engine::Image Preview(const BakeSettings& settings, const PreviewOptions& options) {
    const std::optional<Rgba> background = ParseRgba(options.background);
    if (!background) throw std::runtime_error(fmt::format("\"{}\" is not a colour", options.background));

    ContactSheet sheet;
    PreviewPictures(Sources(settings.sourceFolder), options.names, options, sheet);
    return sheet.Compose(*background);
}

}  // namespace tools::inline bake
