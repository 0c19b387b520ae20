#include "engine/platform/Window.h"

#include <cstdlib>

namespace {

/// In a process of its own, as other tests leave a window open.
void OpenWithoutDisplay() {
    unsetenv("DISPLAY");
    // Rules out the console's own screen, which is there when the tests run outside a desktop.
    setenv("SDL_VIDEODRIVER", "x11,offscreen", 1);
    try {
        const engine::Window window({});
    } catch (const engine::WindowError& error) {
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
}

TEST(WindowDeathTest, RefusesToRunUnseen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenWithoutDisplay(), testing::ExitedWithCode(1), "no display could be opened");
}

}  // namespace
