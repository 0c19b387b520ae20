#pragma once

#include <string>
#include <string_view>

namespace engine::inline platform {

/// What a publisher would set: the content's settings.yaml, read at first use, with overrides from the command line.
/// Main thread only.
class Settings {
public:
    /// Throws ContentError for a key that the file does not have.
    static const std::string& Get(std::string_view key);
    /// Overrides a value until the app ends. Throws ContentError for a key that the file does not have, and for a
    /// value that is not among the key's choices.
    static void Set(std::string_view key, std::string_view value);
    /// The same from the "KEY=VALUE" of a `--set` option.
    static void Override(std::string_view assignment);
};

}  // namespace engine::inline platform
