/*
 * Changes scenes through a single pending request. A load call looks up the scene and starts
 * reading its blueprint on another thread; a hook on the scene-change phase counts the frames
 * down, waits for permission and then swaps the scenes, so a load call never swaps them itself. A
 * later request replaces one still pending. The scene list, active scene, request and events share
 * one global state, whose constructor reads the list and registers the hook.
 */
#include "engine/content/SceneManager.h"

#include <algorithm>
#include <future>

#include "engine/content/Template.h"
#include "engine/core/App.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/SceneGraph.h"

namespace engine::inline content {
namespace {

// The share of progress reached when the countdown is over but the scene has not been changed yet.
constexpr float READY_PROGRESS = 0.9f;

/// A background load is given this many frames, ample for any scene, and only then waited for. Asking the thread
/// each frame instead would make a scripted run depend on the machine's speed.
constexpr int BACKGROUND_FRAMES = 12;

struct Request {
    SceneInfo scene;
    std::future<Blueprint> blueprint;
    int framesLeft = 0;
    bool allowed = true;
};

void ChangeSceneIfDue();

struct State {
    State() {
        const Value list = Content::Read("scenes.yaml");
        for (const auto& [name, path] : list.Entries()) {
            // The index is the position in the list, so a scene without a path still takes its
            // place and `Find` turns it down later.
            scenes.push_back({static_cast<int>(scenes.size()), name, path.IsNull() ? "" : path.AsText()});
        }
        App::On(Phase::SceneChange, ChangeSceneIfDue);
    }

    std::vector<SceneInfo> scenes;
    SceneInfo active;
    std::optional<Request> request;
    Event<const SceneInfo&, const SceneInfo&> onActiveSceneChanged;
    Event<const SceneInfo&> onSceneLoaded;
    Event<const std::string&> onLoadFailed;
};

// The key is an index or a name. An unknown one is logged and leaves any pending request alone.
// The thread gets its own copies of the folder and path, so a later `SetRoot` does not affect a
// read under way.
template <class Key>
void RequestScene(const Key& key, int frames, bool allowed) {
    const SceneInfo* scene = SceneManager::Find(key);
    if (!scene) return Log::Error("SceneManager::Load - There is no scene {}", key);
    // Read on another thread from now on, so that what is left of this frame hides some of it; the scene changes
    // at the same frame however long that takes.
    auto blueprint = std::async(std::launch::async, Blueprint::ReadScene, Content::Folder(), scene->path);
    // Replacing a pending request drops its future, and one from `std::async` waits for its thread
    // when dropped, so this can block until the older read ends.
    Global<State>().request = Request{*scene, std::move(blueprint), frames, allowed};
}

void ChangeScene(const SceneInfo& scene, const Blueprint& blueprint) {
    State& state = Global<State>();
    SceneGraph::Get().DestroyScene();
    SceneGraph::Get().Sweep();
    // Set before activation, so code that runs during it and asks for the active scene gets the
    // new one.
    const SceneInfo previous = std::exchange(state.active, scene);
    Construction(blueprint).Activate();
    // Comes after the new scene is built, so that assets both scenes use can be in use again by
    // then.
    Assets::UnloadUnused();
    state.onActiveSceneChanged.Raise(previous, state.active);
    state.onSceneLoaded.Raise(state.active);
}

void ChangeSceneIfDue() {
    State& state = Global<State>();
    if (!state.request) return;
    // Twelve frames mean that twelve runs of this hook count down and the thirteenth may change
    // the scene; zero makes it due at the next run.
    if (state.request->framesLeft > 0) {
        --state.request->framesLeft;
        return;
    }
    if (!state.request->allowed) return;

    // Taken out before the change, so a load requested by the new scene or a listener is kept for
    // a later run and not wiped.
    Request request = *std::exchange(state.request, std::nullopt);
    try {
        // `get` waits if the read is unfinished and rethrows what it threw. It is evaluated before
        // `ChangeScene` begins, so a scene that cannot be read leaves the old one standing.
        ChangeScene(request.scene, request.blueprint.get());
    } catch (const std::exception& error) {
        Log::Error("SceneManager::Load - {}", error.what());
        state.onLoadFailed.Raise(error.what());
    }
}

}  // namespace

const std::vector<SceneInfo>& SceneManager::Scenes() {
    return Global<State>().scenes;
}

const SceneInfo* SceneManager::Find(std::string_view name) {
    const auto scene = std::ranges::find(Scenes(), name, &SceneInfo::name);
    // Goes through the index lookup, so that a scene without a path is not found by name either.
    return scene == Scenes().end() ? nullptr : Find(scene->index);
}

const SceneInfo* SceneManager::Find(int index) {
    const bool exists = index >= 0 && index < std::ssize(Scenes()) && !Scenes()[index].path.empty();
    return exists ? &Scenes()[index] : nullptr;
}

const SceneInfo& SceneManager::Active() {
    return Global<State>().active;
}

void SceneManager::Load(int index) {
    RequestScene(index, 0, true);
}

void SceneManager::Load(std::string_view name) {
    RequestScene(name, 0, true);
}

void SceneManager::LoadInBackground(int index, bool allowActivation) {
    RequestScene(index, BACKGROUND_FRAMES, allowActivation);
}

void SceneManager::AllowActivation() {
    if (auto& request = Global<State>().request) request->allowed = true;
}

float SceneManager::Progress() {
    const auto& request = Global<State>().request;
    // With 12, 6 and 0 frames left this gives 0, 0.45 and 0.9. It stays at 0.9 while activation is
    // held back, and is 1 when nothing is pending.
    return request ? READY_PROGRESS * (1 - static_cast<float>(request->framesLeft) / BACKGROUND_FRAMES) : 1;
}

bool SceneManager::IsLoading() {
    return Global<State>().request.has_value();
}

Event<const SceneInfo&, const SceneInfo&>& SceneManager::OnActiveSceneChanged() {
    return Global<State>().onActiveSceneChanged;
}

Event<const SceneInfo&>& SceneManager::OnSceneLoaded() {
    return Global<State>().onSceneLoaded;
}

Event<const std::string&>& SceneManager::OnLoadFailed() {
    return Global<State>().onLoadFailed;
}

}  // namespace engine::inline content
