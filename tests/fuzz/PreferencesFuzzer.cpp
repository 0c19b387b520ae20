#include "engine/platform/Preferences.h"
#include "tests/fuzz/FuzzApp.h"

using namespace engine;

/// Whatever the file holds, the preferences can be read, changed and read back.
void tests::Fuzz(std::string_view input) {
    const TempFolder data;
    Files::Write(data.Path() / "preferences.json", input);
    std::vector<std::string> keys;
    {
        const FuzzApp app(data);
        Preferences::SetInt("Music", Preferences::GetInt("Music") != 0 ? 1 : 2);
        keys = Preferences::TextKeys();
    }
    const FuzzApp app(data);
    Require(Preferences::GetInt("Music") > 0 && Preferences::TextKeys() == keys);
}
