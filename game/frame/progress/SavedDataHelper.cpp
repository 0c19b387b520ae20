/*
 * Turns saved text into dates, trying ISO text first and a looser parse second, and tells the
 * caller which it was.
 */
#include "game/frame/progress/SavedDataHelper.h"

#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "sdk/core/utils/SystemUtils.h"

namespace game::inline frame {

bool SavedDataHelper::TryGetUnfixedDateTime(std::string_view text, DateTime& date) {
    const auto exact = Strings::IsBlank(text) ? DateTime::Min() : DateTime::ParseIso(text);
    // The date is set whichever way the parse went, so GetDateTime can ignore the answer.
    date = exact ? *exact : SystemUtils::DateTimeParse(text, WallClock::Now());
    return exact.has_value();
}

bool SavedDataHelper::TryGetUnfixedDateTimeByKey(std::string_view key, DateTime& date) {
    return TryGetUnfixedDateTime(SavedData::GetString(key), date);
}

DateTime SavedDataHelper::GetDateTime(std::string_view key) {
    DateTime date;
    TryGetUnfixedDateTimeByKey(key, date);
    return date;
}

}  // namespace game::inline frame
