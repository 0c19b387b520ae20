/*
 * Sorts each requested name into scene, rig or picture and gathers the results on one contact
 * sheet. Scenes are tried first, then rigs, and whatever is left is taken for a picture. Each
 * scene or rig gets an app of its own, which ends before the next name is looked at. Pictures need
 * no app: they are collected and added after the loop, so they come last on the sheet.
 */
#include "tools/bake/preview/Preview.h"

#include "engine/render/PictureSheet.h"
#include "tools/bake/picture/Ramp.h"
#include "tools/bake/preview/PicturePreview.h"
#include "tools/bake/preview/PreviewApp.h"
#include "tools/bake/preview/ScenePreview.h"

#include <fmt/format.h>

namespace tools::inline bake {
namespace {

bool IsRig(const Sources& sources, const std::string& name, const PreviewOptions& options) {
    const bool asksForPicture = options.picture || options.parts || !options.show.empty() || !options.hide.empty();
    return !asksForPicture && sources.Exists(name + ".rig.yaml");
}

// Unlike for a rig, `show` and `hide` do not rule out a scene, because there they switch its
// objects.
bool IsScene(const Sources& sources, const std::string& name, const PreviewOptions& options) {
    return !options.picture && !options.parts &&
           (sources.Exists(name + ".template.yaml") || sources.Exists(name + ".scene.yaml"));
}

bool AsksForRig(const RigPreviewOptions& rig) {
    return !(rig.skin + rig.skins + rig.clip + rig.clips).empty() || rig.bones;
}

engine::Image ShowRig(const BakeSettings& settings, const std::string& path, const PreviewOptions& options,
                      engine::Color background, const std::function<void()>& startUp) {
    RigPreviewOptions rig = options.rig;
    rig.time = options.time;
    rig.frames = options.frames.value_or(rig.frames);

    // A rig reads the sheets of all its skins, but only those that are shown need be up to date.
    std::set<std::string> shown;
    // The app asks for content by file name, so the suffix is added to each bare sheet name.
    for (const std::string& sheet : SheetsOfRigPreview(Sources(settings.sourceFolder), path, rig))
        shown.insert(sheet + std::string(engine::PictureSheet::SUFFIX));
    // The app refers to `shown`, so it is declared after it, and it must live until the drawing is
    // done.
    const PreviewApp app(settings, startUp, [&](const std::string& file) { return !shown.contains(file); });
    return PreviewRig(path, rig, background);
}

}  // namespace

engine::Image Preview(const BakeSettings& settings, const PreviewOptions& options,
                      const std::function<void()>& startUp) {
    const std::optional<Rgba> background = ParseRgba(options.background);
    if (!background) throw std::runtime_error(fmt::format("\"{}\" is not a colour", options.background));
    const glm::vec3 rgb(*background);
    // Scenes and rigs get an opaque backdrop; the alpha of the colour reaches only the sheet.
    const engine::Color backdrop{rgb.r, rgb.g, rgb.b, 1};

    ContactSheet sheet;
    const Sources sources(settings.sourceFolder);
    std::vector<std::string> pictures;
    for (const std::string& name : options.names) {
        // With a rig option such as `bones`, a name that has both a template and a rig shows the
        // rig.
        if (IsScene(sources, name, options) && !AsksForRig(options.rig)) {
            const PreviewApp app(settings, startUp);
            PreviewScene(name, options, backdrop, sheet);
        } else if (IsRig(sources, name, options)) {
            sheet.Add(ShowRig(settings, name, options, backdrop, startUp), name);
        } else {
            pictures.push_back(name);
        }
    }
    if (!pictures.empty()) PreviewPictures(sources, pictures, options, sheet);
    return sheet.Compose(*background);
}

}  // namespace tools::inline bake
