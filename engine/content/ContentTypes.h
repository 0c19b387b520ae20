#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine::inline content {

/// What content may be made of. Each module fills in its share from its start-up hook.
class ContentTypes {
public:
    struct Check {
        /// Where not empty, `run` is called with the path of every file that has this suffix; else once.
        std::string suffix;
        std::function<void(const std::string& path)> run;
    };

    /// Lets content name these components, by their plain class names.
    template <class... Components>
    static void AddComponents() {
        (AddComponent(COMPONENT_TYPE<Components>), ...);
    }

    /// Has the content check run this too; it throws on a problem. Use it for whatever code loads by path.
    static void AddCheck(std::function<void()> check);
    static void AddCheck(Check check);

    static const ComponentType* FindComponent(std::string_view name);
    static const std::vector<Check>& Checks();

private:
    static void AddComponent(const ComponentType& type);
};

}  // namespace engine::inline content
