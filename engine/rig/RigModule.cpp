/*
 * Registers the rig components and a content check for rig files, and passes the app's animation
 * phase on through an event held in global state.
 */
#include "engine/rig/RigModule.h"

#include "engine/content/ContentTypes.h"
#include "engine/core/App.h"
#include "engine/core/Global.h"
#include "engine/rig/Animator.h"
#include "engine/rig/BoneFollower.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigPart.h"

namespace engine::inline rig {
namespace {

struct State {
    Event<> animationPhase;
};

}  // namespace

void StartRigModule() {
    ContentTypes::AddComponents<Rig, RigPart, BoneFollower, Animator>();
    // FindSkin reads a skin only on first use, so the check calls Check() to bring faults in any
    // skin to light.
    ContentTypes::AddCheck(
        {std::string(RigData::SUFFIX), [](const std::string& path) { Asset<RigData>::Load(path)->Check(); }});
    App::On(Phase::Animation, [] { AnimationPhase().Raise(); });
}

Event<>& AnimationPhase() {
    return Global<State>().animationPhase;
}

}  // namespace engine::inline rig
