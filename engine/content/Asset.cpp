/*
 * Shares loaded content through one cache, keyed by resolved path and type, so the same path read
 * as two types gives two entries. Get loads on a miss, and UnloadUnused drops what only the cache
 * still holds.
 */
#include "engine/content/Asset.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>

#include "engine/core/Global.h"

namespace engine::inline content {
namespace {

using Key = std::pair<std::string, std::type_index>;

struct State {
    std::map<Key, std::shared_ptr<const Assets::Entry>> cache;
    std::set<Key> loading;
};

}  // namespace

std::shared_ptr<const Assets::Entry> Assets::Get(const std::type_info& type, std::string_view path, Loader load) {
    State& state = Global<State>();
    const Key key(Content::Folder().Resolve(path), type);
    if (const auto cached = state.cache.find(key); cached != state.cache.end()) return cached->second;

    // A key still in `loading` means that its loader has, directly or through other assets, asked
    // for itself, which would recurse without end.
    if (!state.loading.insert(key).second) throw ContentError(key.first + " needs itself in order to load");
    try {
        // The entry is cached only after its loader returns, so a failed load leaves nothing
        // behind and the next Get tries again.
        const auto entry = std::make_shared<const Entry>(key.first, load(key.first));
        state.loading.erase(key);
        return state.cache[key] = entry;
    } catch (...) {
        state.loading.erase(key);
        throw;
    }
}

bool Assets::IsLoaded(const std::type_info& type, std::string_view path) {
    return Global<State>().cache.contains({Content::Folder().Resolve(path), type});
}

bool Assets::IsLoaded(std::string_view path) {
    const std::string resolved = Content::Folder().Resolve(path);
    return std::ranges::any_of(Global<State>().cache,
                               [&](const auto& cached) { return cached.first.first == resolved; });
}

void Assets::UnloadUnused() {
    // One asset may be all that holds another.
    const auto isUnused = [](const auto& cached) { return cached.second.use_count() == 1; };
    while (std::erase_if(Global<State>().cache, isUnused) > 0) {
    }
    Content::Folder().Forget();
}

}  // namespace engine::inline content
