/*
 * Collects version providers, asks them for their rows when Init runs, and formats rows as text.
 */
#include "sdk/core/debug/PackageVersions.h"

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace sdk::inline core {
namespace {

struct State {
    std::vector<std::unique_ptr<IOnPackageVersionAdd>> providers;
};

}  // namespace

std::string PackageVersion::ToString() const {
    return fmt::format("{}: {} {}", name, version, date ? date->Format("MMMM dd, yyyy") : "");
}

std::string PackageVersion::GetFormattedName() const {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Splits only before a capital that a small letter follows, so `SDKCore` becomes `SDK
        // Core`. At the last character, name[i + 1] is the string's closing null, which is no
        // small letter.
        if (name[i] >= 'A' && name[i] <= 'Z' && name[i + 1] >= 'a' && name[i + 1] <= 'z') spaced += ' ';
        spaced += name[i];
    }
    // Drops the word and adds it back once, so names with and without it end alike; `Package`
    // alone trims to nothing.
    const std::string bare(Strings::Trim(Strings::Replace(spaced, "Package", "")));
    return bare.empty() ? "Package" : bare + " Package";
}

std::vector<PackageVersion> OrvantaBasePackageVersions::OnPackageVersionAdd() const {
    return {{"Orvanta Base", "2.0.138", DateTime(2024, 4, 23)}};
}

void PackageVersions::AddProvider(std::unique_ptr<IOnPackageVersionAdd> provider) {
    Global<State>().providers.push_back(std::move(provider));
}

void PackageVersions::Init(const std::function<void(const std::vector<PackageVersion>&)>& addSDKVersion) {
    // A provider added after this loop is not asked.
    for (const auto& provider : Global<State>().providers) addSDKVersion(provider->OnPackageVersionAdd());
}

}  // namespace sdk::inline core
