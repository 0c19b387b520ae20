#include "sdk/core/native/OrvaToolsRecords.h"

#include "engine/content/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Uri.h"
#include "sdk/core/SavedData.h"
#include "sdk/core/utils/SystemUtils.h"

namespace sdk::inline core {

void OrvaToolsEventData::Describe(Fields& fields) {
    fields.Optional("key", key);
    fields.Optional("value", value);
}

void OrvaToolsAsyncData::Describe(Fields& fields) {
    fields.Optional("operation", operation);
    fields.Optional("key", key);
    fields.Optional("value", value);
}

InstallRefererData InstallRefererData::Parse(std::string_view referrer) {
    InstallRefererData data;
    // The separators themselves may arrive escaped, so the whole text is decoded first.
    for (const std::string& piece : Strings::Split(Uri::Unescape(referrer), '&')) {
        const auto take = [&](std::string_view prefix, std::string& field) {
            if (piece.starts_with(prefix)) field = piece.substr(prefix.size());
        };
        take("utm_campaign=", data.name);
        take("utm_medium=", data.medium);
        take("utm_source=", data.source);
    }
    return data;
}

std::optional<InstallRefererData> InstallRefererData::TryGetFromSavedData() {
    if (!SavedData::HasKey(SAVED_DATA_KEY)) return std::nullopt;
    return Json::ReadOrThrow<InstallRefererData>(SavedData::GetJSON(SAVED_DATA_KEY));
}

std::string InstallRefererData::ToString() const {
    return fmt::format("Name: '{}', medium: '{}', source: '{}'", name, medium, source);
}

void InstallRefererData::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("medium", medium);
    fields.Optional("source", source);
}

InstallTrackerData InstallTrackerData::Create(std::string keyword, std::string target, std::string referrer) {
    return {.timestamp = static_cast<std::int64_t>(WallClock::UtcNow().ToUnixSeconds()),
            .keyword = std::move(keyword),
            .source = SystemUtils::GetBundleID(),
            .target = std::move(target),
            .referrer = std::move(referrer)};
}

void InstallTrackerData::Describe(Fields& fields) {
    fields.Optional("timestamp", timestamp);
    fields.Optional("keyword", keyword);
    fields.Optional("source", source);
    fields.Optional("target", target);
    fields.Optional("referrer", referrer);
}

}  // namespace sdk::inline core
