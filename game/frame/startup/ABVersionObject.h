#pragma once

#include "engine/core/Component.h"
#include "game/frame/MainConfig.h"
#include "game/frame/utils/ObjectAction.h"

namespace game::inline frame {

/// Acts on an object, once, if the player turns out to be in one version of an A/B test.
class ABVersionObject final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCloned(const Component& original) override;
    void OnCreated() override { ActWhenAssigned(); }
    void Tick() override { ActWhenAssigned(); }

private:
    void ActWhenAssigned();

    TestingVersions conditionalVersion = TestingVersions::Version_A;
    ObjectAction actionToPerform = ObjectAction::Enable;
    /// Its own object unless set.
    Handle<Object> targetObject;
    bool isInitializing = true;
};

/// Keeps the highest session number so far in the preferences.
class ABSessionTracker final : public Component {
public:
    static constexpr std::string_view SESSION_SAVE_KEY = "ABSession";

    void OnCreated() override;
};

}  // namespace game::inline frame
