#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Zip.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// A package of content is a zip archive; null when there is none.
using AssetBundle = std::unique_ptr<ZipReader>;

/// Loads the packages that ship in the content as AssetBundles/FOLDER/NAME. One that is missing or damaged is logged.
class AssetBundlesWrapper {
public:
    using OnLoaded = std::function<void(AssetBundle)>;

    /// From the running platform's own folder. A desktop has none: there these log that and give nothing.
    static void LoadAssetBundle(const std::string& name, OnLoaded onLoaded);
    static AssetBundle LoadAssetBundleSync(const std::string& name);

    /// Reads in the background, and answers on the main thread.
    static void GetAssetBundle(const std::string& folder, const std::string& name, OnLoaded onLoaded);
    static AssetBundle GetAssetBundleSync(const std::string& folder, const std::string& name);
};

}  // namespace sdk::inline core
