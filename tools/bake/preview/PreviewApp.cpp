/*
 * Begins an app whose content is baked on demand. YAML files are copied before the app begins;
 * after that the content folder calls the supplier, which bakes a file the first time its name
 * comes in.
 */
#include "tools/bake/preview/PreviewApp.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/content/Content.h"
#include "engine/core/App.h"
#include "engine/platform/DataFolder.h"

namespace tools::inline bake {

using namespace engine;

PreviewApp::PreviewApp(const BakeSettings& settings, const std::function<void()>& startUp,
                       std::function<bool(const std::string&)> mayBeStale)
    : bakery(settings),
      isExempt([=](const std::string& file) {
          // The settings are captured by value, so the check stays valid after the constructor's
          // arguments are gone.
          return mayBeStale && mayBeStale(file) && std::filesystem::exists(settings.bakedFolder / file);
      }),
      dataFolder(std::filesystem::temp_directory_path() / fmt::format("vivlets-preview-{}", getpid())) {
    // Copies are cheap, and folders of them get listed. Sources that cannot even be planned are reported here too.
    const BakeReport copied = bakery.BakeSome([](const std::string& name) { return name.ends_with(".yaml"); });
    if (!copied.errors.empty()) throw ContentError(copied.errors.front());
    App::Begin();
    // The destructor does not run for a constructor that throws, so the app is ended here by hand.
    try {
        DataFolder::Open(dataFolder);
        Content::SetRoot(settings.bakedFolder);
        Content::Folder().SetSupplier([this](const std::string& name) { Supply(name); });
        startUp();
    } catch (...) {
        End();
        throw;
    }
}

PreviewApp::~PreviewApp() {
    End();
}

void PreviewApp::End() {
    App::End();
    // With an error code the removal does not throw on a file system error, which matters inside
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void PreviewApp::Supply(const std::string& name) {
    // The lock is held while baking, so a second thread that wants the same file waits until it is
    // finished.
    const std::scoped_lock lock(mutex);
    if (name.ends_with(".yaml") || isExempt(name) || !supplied.insert(name).second) return;
    const BakeReport report = bakery.BakeSome([&](const std::string& job) { return job == name; });
    if (!report.errors.empty()) throw ContentError(report.errors.front());
}

}  // namespace tools::inline bake
