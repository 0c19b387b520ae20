#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/Template.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/TempFolder.h"

namespace tests {

using namespace engine;

/// Gives each test a fresh app, a temporary folder and, if it asks, a window; and fails it on any logged error that
/// it does not take.
class AppTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    AppTest();
    ~AppTest() override;

    /// Opens an offscreen window unless one is open already. It closes when the test ends, after the app.
    static void NeedWindow();

    /// Ends the app and begins another; the temporary folder and the window stay.
    void RestartApp();

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    /// Makes the objects of a template, or of a scene's `objects`, written in place; gives the first.
    static Object& Make(std::string_view yaml);
    /// Adds a content file, or hides the real one.
    void WriteContent(const std::string& name, std::string_view text) const;

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    const TempFolder ownFolder;
    const std::filesystem::path temporaryFolder = ownFolder.Path();
    /// Every line logged.
    std::vector<std::string> logged;

private:
    void BeginApp();

    std::vector<std::string> errors;
};

}  // namespace tests
