#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine::inline content {

struct SceneInfo {
    int index = -1;
    std::string name;
    /// Of its `.scene.yaml`; empty for a scene that only keeps its number.
    std::string path;
};

/// The one scene that is running, out of those that `scenes.yaml` lists. A load takes effect between frames. The old
/// scene is destroyed first, while it still counts as the active one; then the new one's objects are created.
class SceneManager {
public:
    static const std::vector<SceneInfo>& Scenes();
    /// The scene of this name or number, if it has content.
    static const SceneInfo* Find(std::string_view name);
    static const SceneInfo* Find(int index);

    /// Index -1 before the first load.
    static const SceneInfo& Active();

    /// A scene that is unknown is logged, and the present one goes on. The last request wins.
    static void Load(int index);
    static void Load(std::string_view name);

    /// Reads the scene on another thread. Progress rises to exactly 0.9 and stays there until activation is allowed.
    static void LoadInBackground(int index, bool allowActivation = true);
    static void AllowActivation();
    /// 1 when no load is under way.
    static float Progress();
    static bool IsLoading();

    /// Both are raised, in this order, after the new scene's objects are activated and before they start.
    static Event<const SceneInfo&, const SceneInfo&>& OnActiveSceneChanged();
    static Event<const SceneInfo&>& OnSceneLoaded();
    /// The content of a scene turned out to be broken; there may be no scene left.
    static Event<const std::string&>& OnLoadFailed();
};

}  // namespace engine::inline content
