#pragma once

#include <string>
#include "engine/content/Fields.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Component.h"
#include "game/Game.h"

namespace game::inline frame {

/// For what other platforms alone show. To the maker's services this build is an Android one.
class HideIfAndroid final : public Component {
public:
    void OnCreated() override { Owner().SetActive(false); }
};

class HideIfIOS final : public Component {
public:
    void OnCreated() override { Owner().SetActive(true); }
};

/// Lets a button load a scene by name, with no fade.
class MenuSceneManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.MethodWith<std::string>("LoadScene", [](const std::string& name) { SceneManager::Load(name); });
    }
};

}  // namespace game::inline frame
