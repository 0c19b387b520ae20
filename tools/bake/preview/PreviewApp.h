#pragma once

#include <mutex>
#include <set>

#include "engine/platform/Window.h"
#include "tools/bake/Bakery.h"

namespace tools::inline bake {

/// A fresh app with an offscreen window and a data folder that is thrown away. Each content file is brought up to
/// date when it is first asked for, so a preview bakes only what it shows.
class PreviewApp {
public:
    /// `startUp` runs the start-up hooks of the modules that content may use. A baked file that `mayBeStale` is
    /// made only if it is missing.
    PreviewApp(const BakeSettings& settings, const std::function<void()>& startUp,
               std::function<bool(const std::string& file)> mayBeStale = {});
    PreviewApp(const PreviewApp&) = delete;
    ~PreviewApp();

private:
    void Supply(const std::string& name);
    void End();

    Bakery bakery;
    std::function<bool(const std::string&)> isExempt;
    std::mutex mutex;
    std::set<std::string> supplied;
    std::filesystem::path dataFolder;
    engine::Window window{{.offscreen = true}};
};

}  // namespace tools::inline bake
