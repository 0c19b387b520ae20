/*
 * Starts the engine, loads and checks the rigs one by one, and turns each ContentError into a line
 * of text, so one broken rig does not hide the next.
 */
#include "tools/bake/RigCheck.h"

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/core/App.h"
#include "engine/rig/RigData.h"

namespace tools::inline bake {

using namespace engine;

std::vector<std::string> CheckRigs(const std::filesystem::path& bakedFolder) {
    // Its destructor ends the app also when another kind of exception leaves the function.
    struct Running {
        Running() { App::Begin(); }
        ~Running() { App::End(); }
    } running;
    Content::SetRoot(bakedFolder);

    std::vector<std::string> problems;
    for (const std::string& path : Content::Folder().List(RigData::SUFFIX)) {
        try {
            RigData::Load(path).Check();
        } catch (const ContentError& error) {
            if (error.IsLocated())
                problems.emplace_back(error.what());
            else
                problems.push_back(fmt::format("{}{}: {}", path, RigData::SUFFIX, error.what()));
        }
    }
    return problems;
}

}  // namespace tools::inline bake
