#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace engine::inline content {

/// The cache behind `Asset`.
class Assets {
public:
    struct Entry {
        std::string path;
        std::shared_ptr<const void> data;
    };

    using Loader = std::shared_ptr<const void> (*)(const std::string& path);

    static std::shared_ptr<const Entry> Get(const std::type_info& type, std::string_view path, Loader load);
    static bool IsLoaded(const std::type_info& type, std::string_view path);
    /// Whether anything of whatever type is loaded from this path.
    static bool IsLoaded(std::string_view path);

    /// Frees every asset that nothing holds any more. Scene loads do this too.
    static void UnloadUnused();
};

/// Shared, unchanging content that is loaded once by path and stays for as long as anything holds it. `T` either has
/// `static T Load(const std::string& path)`, or is described and read from `<path>.data.yaml`. Code that wants to
/// change it takes a copy.
template <class T>
class Asset {
public:
    Asset() = default;
    /// An asset made at run time, with no path.
    explicit Asset(std::shared_ptr<const T> made) : entry(std::make_shared<Assets::Entry>("", std::move(made))) {}

    /// Throws a `ContentError` if it is missing or broken.
    static Asset Load(std::string_view path) {
        Asset asset;
        asset.entry = Assets::Get(typeid(T), path, [](const std::string& resolved) {
            return std::shared_ptr<const void>(std::shared_ptr<const T>(new T(Read(resolved))));
        });
        return asset;
    }

    const T* Get() const { return entry ? static_cast<const T*>(entry->data.get()) : nullptr; }
    explicit operator bool() const { return entry != nullptr; }
    const T& operator*() const { return *operator->(); }

    const T* operator->() const {
        if (!entry) [[unlikely]]
            core::detail::ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return Get();
    }

    std::string_view Path() const { return entry ? std::string_view(entry->path) : std::string_view(); }
    bool operator==(const Asset&) const = default;

private:
    static T Read(const std::string& path) {
        if constexpr (requires { T::Load(path); }) {
            return T::Load(path);
        } else {
            return ReadAs<T>(Content::Read(path + ".data.yaml"));
        }
    }

    std::shared_ptr<const Assets::Entry> entry;
};

/// A path; a described asset may also be written out in place.
template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& target, const Value& value, const Reader& reader) {
        if constexpr (Described<T>) {
            if (value.IsMap()) {
                target = Asset<T>(std::make_shared<T>(ReadAs<T>(value, reader)));
                return;
            }
        }
        target = Asset<T>::Load(value.AsText());
    }
};

}  // namespace engine::inline content
