#pragma once

#include <string>
#include <string_view>

#include "engine/content/Json.h"
#include "engine/core/DateTime.h"
#include "game/Game.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

/// How truth values, records and dates are kept in the save store, which holds only text.
class SavedDataHelper {
public:
    static bool GetBool(std::string_view key, bool fallback = false) { return SavedData::GetInt(key, fallback) > 0; }
    static void SetBool(std::string_view key, bool value) { SavedData::SetInt(key, value); }

    /// An empty `T` if the key is missing or its text cannot be read.
    template <class T>
    static T GetFromJson(std::string_view key) {
        return Json::Read<T>(SavedData::GetJSON(key)).value_or(T());
    }

    template <class T>
    static void SetAsJson(std::string_view key, const T& value) {
        SavedData::SetJSON(key, Json::Write(value));
    }

    static std::string DateToString(DateTime date) { return date.ToIso(); }
    static void SetDateTime(std::string_view key, DateTime date) { SavedData::SetString(key, DateToString(date)); }

    /// Blank text is the earliest date. Answers false for the locale-dependent text of older versions, which may need
    /// repair; if that is no date at all, it reads as now.
    static bool TryGetUnfixedDateTime(std::string_view text, DateTime& date);
    static bool TryGetUnfixedDateTimeByKey(std::string_view key, DateTime& date);
    /// The same, for those who make no repair.
    static DateTime GetDateTime(std::string_view key);
};

}  // namespace game::inline frame
