#include "engine/core/Strings.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/save/SaveFile.h"
#include "tests/fuzz/FuzzApp.h"

using namespace sdk;

/// Whatever the save file holds, the store starts, and what is stored next (the input again) is in the file afterwards.
void tests::Fuzz(std::string_view input) {
    const TempFolder data;
    const std::string text = Strings::FromCodePoints(Strings::ToCodePoints(input));
    Files::Write(data.Path() / SaveFile::MAIN, input);
    {
        const FuzzApp app(data);
        SavedData::Init();
        SavedData::SetString("text", input);
        SavedData::SetJSON("json", input);
    }
    Files::Remove(data.Path() / "preferences.json");
    const FuzzApp app(data);
    Require(SavedData::GetString("text") == text && SavedData::GetJSON("json") == text);
}
