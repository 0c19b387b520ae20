/*
 * Runs the baker from the command line: a plain call bakes, and the subcommands check, export or
 * preview. main fills the settings with defaults, lets the parser overwrite them, and then hands
 * them to one function for the chosen command. Bake and Check print their own errors, while
 * exceptions from any command end in main. The exit code is 0 on success and 1 after such an
 * error.
 */
#include "app/StartUp.h"
#include "engine/content/ContentCheck.h"
#include "engine/render/PictureSheet.h"
#include "tools/bake/RigCheck.h"
#include "tools/bake/preview/Preview.h"
#include "tools/bake/preview/PreviewApp.h"

#include <fmt/format.h>
#include <malloc.h>
#include <CLI/CLI.hpp>

namespace {

using namespace tools;

int Bake(const BakeSettings& settings) {
    BakeReport report = Bakery(settings).BakeAll();
    // Rigs are checked only after a bake without errors, as they are read from its results. A bake
    // that changed nothing prints no summary.
    if (report.errors.empty()) report.errors = CheckRigs(settings.bakedFolder);
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.baked + report.fetched + report.removed > 0)
        fmt::print("content: {} baked, {} from the cache, {} removed\n", report.baked, report.fetched, report.removed);
    return report.errors.empty() ? 0 : 1;
}

int Check(const BakeSettings& settings) {
    if (Bake(settings) != 0) return 1;
    // The app starts on freshly baked content, and lives to the end of the function, past the
    // check.
    const PreviewApp running(settings, app::RunStartUpHooks, [](const std::string&) { return true; });
    const std::vector<std::string> problems = engine::CheckContent();
    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    return problems.empty() ? 0 : 1;
}

int Export(const BakeSettings& settings, const std::string& name, const std::filesystem::path& output) {
    // Reads what is in the baked folder and does not bring it up to date first.
    const auto [sheetName, part] = engine::PictureName::Split(name);
    const auto sheet =
        engine::PictureSheet::Read(settings.bakedFolder / fmt::format("{}{}", sheetName, engine::PictureSheet::SUFFIX));
    const engine::SheetPicture* picture = sheet.Find(part);
    if (!picture) throw std::runtime_error("there is no picture " + name);
    engine::Image image = sheet.ReadPixels(*picture);
    // PNG stores colours that are not multiplied by alpha, so this must come before the file is
    // written.
    image.Unpremultiply();
    image.WritePng(output);
    return 0;
}

// The options are bound by reference and filled during parsing, so `options` and `output` must
// live until then. What is not given on the command line keeps its earlier value. The returned
// command belongs to `program`.
CLI::App* AddPreviewCommand(CLI::App& program, PreviewOptions& options, std::filesystem::path& output) {
    CLI::App& command = *program.add_subcommand("preview", "Draws content to a PNG.");
    command.add_option("names", options.names, "What to draw, by path without suffix")->required();
    command.add_option("-o,--output", output, "The PNG to write");
    command.add_option("--background", options.background, "The colour behind, as #rrggbb");
    command.add_option("--zoom", options.zoom, "Pixels per picture unit")->check(CLI::PositiveNumber);
    command.add_flag("--parts", options.parts, "Every part of a picture, with its pivot");
    command.add_option("--show", options.show, "Hidden parts or objects to show")->delimiter(',');
    command.add_option("--hide", options.hide, "Parts or objects to hide")->delimiter(',');
    command.add_flag("--picture", options.picture, "The drawing, where a template or rig has the same name");

    command.add_option("--time", options.time, "The moment to show, in seconds")->check(CLI::Range(0.0, 600.0));
    command.add_option("--frames", options.frames, "The frames of a film strip")->check(CLI::Range(1, 120));
    // 1280x720 is split at the x, and each number must lie between 16 and 8192.
    command.add_option("--size", options.size, "The screen, as 1280x720")->delimiter('x')->check(CLI::Range(16, 8192));
    command.add_option("--camera", options.camera, "Where the camera looks, as x,y")->delimiter(',');
    command.add_option("--camera-size", options.cameraSize, "Half the view's height")->check(CLI::PositiveNumber);
    command.add_flag("--live", options.live, "Run the game's components too");

    RigPreviewOptions& rig = options.rig;
    command.add_option("--skin", rig.skin, "A rig's skin; + combines");
    // Has no delimiter, unlike `--show`: the text, such as "default,blue", reaches the preview in
    // one piece, as it may hold patterns. The same goes for `--clips`.
    command.add_option("--skins", rig.skins, "A cell for each of these skins or patterns, with commas");
    command.add_option("--clip", rig.clip, "A film strip of a rig's clip; + layers");
    command.add_option("--clips", rig.clips, "A row for each of these clips or patterns, with commas");
    command.add_option("--cell", rig.cell, "The longer side of a frame, in pixels")->check(CLI::Range(16, 4096));
    command.add_option("--columns", rig.columns, "Figures in a row")->check(CLI::PositiveNumber);
    command.add_flag("--onion", rig.onion, "All frames over each other");
    command.add_flag("--ground", rig.ground, "A line through the rig's origin");
    command.add_flag("--bones", rig.bones, "The bones and their names");
    return &command;
}

}  // namespace

int main(int argc, char** argv) {
    // The rasteriser allocates and frees whole layers at a great rate: keep that memory instead of mapping it anew.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Blocks below 32 MiB then come from the heap, and its free top is given back only beyond 256
    // MiB.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    BakeSettings settings{.sourceFolder = VIVLETS_CONTENT_DIR,
                          .bakedFolder = VIVLETS_BAKED_DIR,
                          .extraFiles = {{"fonts/Quicksand-Bold.ttf", VIVLETS_FONT}}};
    PreviewOptions options;
    // Two folders above the default baked folder: `/b/x/content` gives `/b/preview.png`. It is
    // worked out before parsing, so `--baked` does not move it. `preview` and `export` share the
    // variable, but `export` requires a path of its own.
    std::filesystem::path output = (settings.bakedFolder / "../../preview.png").lexically_normal();

    CLI::App program("Bakes the content that has changed.", "vivlets-bake");
    // Lets the general options stand after a subcommand too, as in `preview toy --cache dir`.
    // Subcommands take this setting over when they are added, so it must come first.
    program.fallthrough();
    program.add_option("--content", settings.sourceFolder, "The folder of sources")->check(CLI::ExistingDirectory);
    program.add_option("--baked", settings.bakedFolder, "The folder to bake into");
    // The command line goes before the environment variable. With neither, the folder stays empty
    // and Bakery uses no cache.
    program.add_option("--cache", settings.cacheFolder, "A folder to share results through")
        ->envname("VIVLETS_BAKE_CACHE");
    const CLI::App* preview = AddPreviewCommand(program, options, output);
    const CLI::App* check = program.add_subcommand("check", "Bakes, then loads all content and reports every problem.");
    std::string exported;
    CLI::App* exporting = program.add_subcommand("export", "Writes a picture that is baked already to a PNG.");
    exporting->add_option("name", exported, "The picture")->required();
    exporting->add_option("output", output, "The PNG to write")->required();
    program.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("vivlets-bake: {}\n", error.what()); });
    // Leaves main at once with the parser's exit code, after a fault in the arguments or a call
    // for help.
    CLI11_PARSE(program, argc, argv);

    try {
        if (check->parsed()) return Check(settings);
        if (exporting->parsed()) return Export(settings, exported, output);
        // No subcommand is required, so this is also the way of a call without one.
        if (!preview->parsed()) return Bake(settings);
        // Preview gets the same settings, and bakes what it needs by itself before it draws.
        const engine::Image image = Preview(settings, options, app::RunStartUpHooks);
        image.WritePng(output);
        fmt::print("{} ({} x {})\n", output.string(), image.Width(), image.Height());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
