#include "tools/bake/preview/Preview.h"

#include "engine/content/Content.h"
#include "engine/core/App.h"
#include "engine/platform/Window.h"
#include "engine/render/PictureSheet.h"
#include "engine/render/RenderModule.h"
#include "tools/bake/picture/Ramp.h"
#include "tools/bake/preview/PicturePreview.h"

#include <fmt/format.h>

namespace tools::inline bake {
namespace {

/// The engine, running on the baked folder with a window that nobody sees.
class OffscreenApp {
public:
    explicit OffscreenApp(const BakeSettings& settings) {
        engine::App::Begin();
        engine::Content::SetRoot(settings.bakedFolder);
        engine::StartRenderModule();
    }
    ~OffscreenApp() { engine::App::End(); }

private:
    engine::Window window{{.offscreen = true}};
};

bool IsRig(const Sources& sources, const std::string& name, const PreviewOptions& options) {
    const bool asksForPicture = options.picture || options.parts || !options.show.empty() || !options.hide.empty();
    return !asksForPicture && sources.Exists(name + ".rig.yaml");
}

engine::Image BakeAndPreviewRig(const BakeSettings& settings, const std::string& path, const PreviewOptions& options,
                                glm::vec4 background) {
    const std::set<std::string> sheets = SheetsOfRigPreview(Sources(settings.sourceFolder), path, options.rig);
    const BakeReport report = Bakery(settings).BakeSome([&](const std::string& job) {
        constexpr std::string_view SHEET = engine::PictureSheet::SUFFIX;
        if (job.ends_with(SHEET)) return sheets.contains(job.substr(0, job.size() - SHEET.size()));
        return job.ends_with(".yaml") || job.ends_with(".ttf");
    });
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);

    const OffscreenApp app(settings);
    return PreviewRig(path, options.rig, {background.r, background.g, background.b, 1});
}

}  // namespace

engine::Image Preview(const BakeSettings& settings, const PreviewOptions& options) {
    const std::optional<Rgba> background = ParseRgba(options.background);
    if (!background) throw std::runtime_error(fmt::format("\"{}\" is not a colour", options.background));

    ContactSheet sheet;
    const Sources sources(settings.sourceFolder);
    std::vector<std::string> pictures;
    for (const std::string& name : options.names) {
        if (IsRig(sources, name, options))
            sheet.Add(BakeAndPreviewRig(settings, name, options, *background), name);
        else
            pictures.push_back(name);
    }
    if (!pictures.empty()) PreviewPictures(sources, pictures, options, sheet);
    return sheet.Compose(*background);
}

}  // namespace tools::inline bake
