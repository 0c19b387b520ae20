/*
 * Tries at creation and on each tick to act on an object, until the A/B test is enabled and the
 * question is settled. The session tracker beside it works on its own.
 */
#include "game/frame/startup/ABVersionObject.h"

#include "engine/platform/Preferences.h"
#include "sdk/core/ABTesting.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

void ABVersionObject::Describe(Fields& fields) {
    fields.Required("conditionalVersion", conditionalVersion);
    fields.Required("actionToPerform", actionToPerform);
    fields.Optional("targetObject", targetObject);
}

void ABVersionObject::OnCloned(const Component& original) {
    // Or one that copies its own object would go on doing so without end.
    isInitializing = static_cast<const ABVersionObject&>(original).isInitializing;
}

void ABVersionObject::ActWhenAssigned() {
    if (!isInitializing || ABTesting::state() != ABTesting::STATE_ENABLED) return;
    // This is cleared before the version is compared, so a mismatch is final too, and before the
    // action, so a copy made by it inherits false.
    isInitializing = false;
    if (conditionalVersion != MainConfig::CurrentTestingVersion()) return;

    Perform(actionToPerform, targetObject ? *targetObject : Owner());
}

void ABSessionTracker::OnCreated() {
    // The default of -1 lets even session 0 be stored. A stored 5 is not lowered by a session 3.
    if (Preferences::GetInt(SESSION_SAVE_KEY, -1) < SavedData::session_num())
        Preferences::SetInt(SESSION_SAVE_KEY, SavedData::session_num());
}

}  // namespace game::inline frame
