/*
 * Reads a text fixture into a map of keys and values, and writes such a map as a save file. Lines
 * take effect in order on one map that included files share, so a later line replaces an earlier
 * value, and a removal affects only what was read before it.
 */
#include "tools/drive/SaveFixture.h"

#include <fstream>

#include "engine/core/Strings.h"
#include "sdk/core/save/SaveFile.h"
#include "sdk/core/save/SavePairs.h"
#include "tools/drive/Arguments.h"

namespace tools::inline drive {

namespace {

constexpr int MAX_NESTING = 16;

void ReadInto(std::map<std::string, std::string>& values, const std::filesystem::path& file, int nesting) {
    std::ifstream lines(file);
    if (!lines) Fail("cannot read {}", file.string());
    // Only depth is measured, so a file may be included twice side by side. The first file has
    // depth 0, and a loop ends at depth 17.
    if (nesting > MAX_NESTING) Fail("{} includes itself", file.string());

    // The value that an indented line would carry on. Entries of a std::map stay where they are
    // when others are added, and the pointer is cleared before an include or a removal.
    std::string* open = nullptr;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string_view text = Strings::Trim(line);
        if (text.empty() || text.starts_with('#')) continue;
        // The indent shows only in the untrimmed line. The parts join without a space: `12`
        // carried on by `34` gives `1234`. Blank lines and comments in between do not end the
        // value.
        if (open && std::isspace(static_cast<unsigned char>(line.front()))) {
            *open += text;
            continue;
        }
        open = nullptr;
        Arguments words(text);
        // Tested before the two commands, so a key may be called `include`. The first equals sign
        // splits: `a = b=c` stores `b=c`.
        if (const size_t equals = text.find('='); equals != std::string_view::npos && equals > 0) {
            open = &values[std::string(Strings::Trim(text.substr(0, equals)))];
            *open = Strings::Trim(text.substr(equals + 1));
        } else if (words.Take("include")) {
            ReadInto(values, file.parent_path() / (words.Text() + ".save"), nesting + 1);
        } else if (words.Take("remove")) {
            values.erase(words.Text());
        } else {
            Fail("{}:{}: expected KEY = VALUE, include NAME or remove KEY", file.string(), number);
        }
    }
}

}  // namespace

std::map<std::string, std::string> ReadSaveFixture(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    ReadInto(values, file, 0);
    return values;
}

void WriteSave(const std::map<std::string, std::string>& values, const std::filesystem::path& dataFolder) {
    sdk::SavePairs pairs;
    // These come first, so that the fixture's own values for the same keys are set after them.
    pairs.Set("player_id", "000fixtureplayer");
    pairs.Set("session_num", "1");
    for (const auto& [key, value] : values) pairs.Set(key, value);

    std::filesystem::create_directories(dataFolder);
    const sdk::SaveFile file(dataFolder, [](const std::string&) {});
    if (file.HasMain()) Fail("{} holds a save already, which a fixture would replace", dataFolder.string());
    if (!file.Write(pairs.GenerateJSON())) Fail("cannot write a save into {}", dataFolder.string());
}

}  // namespace tools::inline drive
