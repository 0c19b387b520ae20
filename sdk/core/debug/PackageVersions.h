#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// One row of the developer console's Versions tab.
struct PackageVersion {
    std::string name;
    std::string version;
    std::optional<DateTime> date;

    /// "Orvanta Base: 2.0.138 April 23, 2024"
    std::string ToString() const;
    /// "OrvaAdsPackage" gives "Orva Ads Package".
    std::string GetFormattedName() const;
};

/// A package's provider of version rows.
class IOnPackageVersionAdd {
public:
    virtual ~IOnPackageVersionAdd() = default;
    virtual std::vector<PackageVersion> OnPackageVersionAdd() const = 0;
};

class OrvantaBasePackageVersions final : public IOnPackageVersionAdd {
public:
    std::vector<PackageVersion> OnPackageVersionAdd() const override;
};

class PackageVersions {
public:
    /// Each package adds its provider from its start-up hook.
    static void AddProvider(std::unique_ptr<IOnPackageVersionAdd> provider);
    /// For the console when it starts: hands `addSDKVersion` the rows of each package.
    static void Init(const std::function<void(const std::vector<PackageVersion>&)>& addSDKVersion);
};

}  // namespace sdk::inline core
