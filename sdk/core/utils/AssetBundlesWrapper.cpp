/*
 * Finds a package's file, reads it and opens it as a zip archive. The Load methods choose the
 * platform's folder and hand over to the Get methods, which differ only in how they read. Both end
 * in Open, which turns an exception into a log entry and null.
 */
#include "sdk/core/utils/AssetBundlesWrapper.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "sdk/core/FileWrapper.h"

namespace sdk::inline core {

namespace {

std::optional<std::string> PlatformFolder() {
    std::string platform = Device::PlatformName();
    if (platform == "Android") return "CustomPlatform";
    if (platform == "iOS") return platform;
    Log::Info("Platform not supported: {}", platform);
    return std::nullopt;
}

/// Empty when there is no such package.
Path FileOf(const std::string& folder, const std::string& name) {
    return Content::Folder().Find(fmt::format("AssetBundles/{}/{}", folder, name)).value_or(Path());
}

// Takes the reading as a function so that it runs inside the try, and its errors end as null like
// those of a damaged archive.
AssetBundle Open(const std::string& name, const std::function<std::string()>& read) {
    try {
        return std::make_unique<ZipReader>(read());
    } catch (const std::runtime_error& error) {
        Log::Error("The content package {} cannot be loaded: {}", name, error.what());
        return nullptr;
    }
}

}  // namespace

void AssetBundlesWrapper::LoadAssetBundle(const std::string& name, OnLoaded onLoaded) {
    if (const auto folder = PlatformFolder()) return GetAssetBundle(*folder, name, std::move(onLoaded));
    // Here the callback runs before LoadAssetBundle returns, so callers must be ready for an
    // immediate answer.
    onLoaded(nullptr);
}

AssetBundle AssetBundlesWrapper::LoadAssetBundleSync(const std::string& name) {
    const auto folder = PlatformFolder();
    if (!folder) return nullptr;
    return GetAssetBundleSync(*folder, name);
}

void AssetBundlesWrapper::GetAssetBundle(const std::string& folder, const std::string& name, OnLoaded onLoaded) {
    // The name is copied because the read may outlast the caller's string. The task code is
    // ignored: a failed read has to show in the bytes.
    FileWrapper::ReadFileAsync(FileOf(folder, name),
                               [name, onLoaded = std::move(onLoaded)](FileTaskCode, const std::string& bytes) {
                                   onLoaded(Open(name, [&] { return bytes; }));
                               });
}

AssetBundle AssetBundlesWrapper::GetAssetBundleSync(const std::string& folder, const std::string& name) {
    // A missing file becomes empty text, which leaves it to ZipReader to refuse it and to Open to
    // log it.
    return Open(name, [&] { return Files::Read(FileOf(folder, name)).value_or(""); });
}

}  // namespace sdk::inline core
