#pragma once

#include <map>

#include "engine/rig/Rig.h"
#include "game/frame/MainConfig.h"

namespace game::inline creatures {

/// Gives a rig the skin of the event theme when it starts.
class ThemeBasedRig final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;

private:
    Handle<Rig> skeleton;
    std::string defaultSkin{RigData::DEFAULT_SKIN};
    std::string christmasSkin;
};

/// Loops the clip of the event theme, if it has one, when it starts.
class ThemeBasedIdleAnimations final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;

private:
    Handle<Rig> skeleton;
    std::map<EventTheme, std::string> idleAnims;
};

}  // namespace game::inline creatures
