/*
 * Turns configuration text into AppConfigData, from the cache or the embedded copy, and writes the
 * cache. Both readers go through ReadFile to Parse, so file and format errors end as a warning and
 * an empty result. The cache stores the text as it came, so ReadCache parses the same text again.
 */
#include "sdk/core/config/AppConfigFiles.h"

#include "engine/content/Content.h"
#include "engine/content/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/FileWrapper.h"

namespace sdk::inline core::AppConfigFiles {
namespace {

std::optional<AppConfigData> ReadFile(const Path& path) {
    try {
        // A read that yields no text becomes an empty string, which Parse turns down without a
        // warning.
        return Parse(Files::Read(path).value_or(""));
    } catch (const FileError& error) {
        Log::Warning("AppConfig: {}", error.what());
        return std::nullopt;
    }
}

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    // One pass, so the ampersand of an escape is not escaped again: `a<b&c` becomes
    // `a&lt;b&amp;c`. The cast to unsigned keeps UTF-8 bytes, which are negative where char is
    // signed and would fall below the space.
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default:
                // XML has no way to write most control characters.
                if (static_cast<unsigned char>(c) >= ' ') escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::optional<AppConfigData> Parse(std::string_view text) {
    // The brace must be the very first character. Empty text or an HTML page is refused here,
    // before the JSON reader and without a warning.
    if (!text.starts_with('{')) return std::nullopt;
    try {
        return Json::ReadOrThrow<AppConfigData>(text);
    } catch (const ContentError& error) {
        Log::Warning("AppConfig: Failed to initialize AppConfig with error: {}", error.what());
        return std::nullopt;
    }
}

std::optional<AppConfigData> ReadCache() {
    return ReadFile(DataFolder::File(AppConfig::CONFIG_FILE_NAME_JSON));
}

std::optional<AppConfigData> ReadEmbedded() {
    const std::optional<Path> file = Content::Folder().Find(fmt::format("sdk/{}", AppConfig::CONFIG_FILE_NAME_ANDROID));
    return file ? ReadFile(*file) : std::nullopt;
}

void WriteConfigToFile(const std::string& text, const AppConfigData& data) {
    // The text holds the attribution service's secret.
    FileWrapper::WriteFileAsync(DataFolder::File(AppConfig::CONFIG_FILE_NAME_JSON), text, {}, FileAccess::OwnerOnly);
    // Carries just the production app id, not the text above.
    FileWrapper::WriteFileAsync(DataFolder::File(AppConfig::CONFIG_FILE_NAME_XML), GenerateAppConfigXML(data));
}

std::string GenerateAppConfigXML(const AppConfigData& data) {
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>)"
                       "<data><settings><production_app_id>{}</production_app_id></settings></data>",
                       EscapeXml(data.info.production_app_id));
}

}  // namespace sdk::inline core::AppConfigFiles
