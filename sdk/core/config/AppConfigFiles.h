#pragma once

#include <optional>

#include "sdk/core/config/AppConfigData.h"

/// The configuration as text: parsing it, its cache in the data folder, and the embedded copy.
namespace sdk::inline core::AppConfigFiles {

/// Each gives nothing for a text that is missing or is no configuration.
std::optional<AppConfigData> Parse(std::string_view text);
std::optional<AppConfigData> ReadCache();
std::optional<AppConfigData> ReadEmbedded();

/// Caches `text`, which parsed as `data`, in the background.
void WriteConfigToFile(const std::string& text, const AppConfigData& data);
std::string GenerateAppConfigXML(const AppConfigData& data);

}  // namespace sdk::inline core::AppConfigFiles
