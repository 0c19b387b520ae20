#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace app {

struct Options {
    /// Empty for the user's own.
    std::filesystem::path dataDir;
    glm::ivec2 size{1280, 720};
    /// Each as "KEY=VALUE".
    std::vector<std::string> settings;
    uint64_t seed = 0;
    /// Where a virtual wall clock starts, which then moves with the frames; without it the system's clock is used.
    std::optional<engine::DateTime> clock;
};

/// Reads "1280x720"; throws if it is not a size that a window can have.
glm::ivec2 ParseSize(std::string_view text);

/// The whole game from start to end, with no window of its own: the real program, the scripted player and the tests
/// each give it frames and input.
class Application {
public:
    /// Throws, with one line for the user, on a bad setting, broken content or a data folder that cannot be used; the
    /// save is not touched then. The first frame loads the first scene.
    explicit Application(const Options& options);

    /// Throws, as the constructor would, on a setting that is unknown or out of its choices; touches nothing else.
    static void CheckSettings(const std::vector<std::string>& settings);

    void RunFrame(double seconds);

    /// Why the game cannot go on, if it cannot. It has then asked to quit.
    const std::optional<std::string>& Failure() const { return failure; }

private:
    /// Ends the app even when the constructor throws.
    struct Lifetime {
        Lifetime();
        Lifetime(const Lifetime&) = delete;
        Lifetime& operator=(const Lifetime&) = delete;
        ~Lifetime();
    };

    std::optional<std::string> failure;
    Lifetime lifetime;
};

}  // namespace app
