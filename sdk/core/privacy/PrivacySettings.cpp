/*
 * Holds the privacy answers in one global state and writes each accepted answer to the saved data
 * as well. WaitForPrivacySettings opens the setters and has an effect only before Init. Init then
 * settles the state for the run: it applies forced values, withdraws a consent that lacks the age
 * for it, and loads what is saved. The getters read memory alone.
 */
#include "sdk/core/privacy/PrivacySettings.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/SavedData.h"

namespace sdk::inline core {
namespace {

struct State {
    bool ageOverLimit = false;
    bool consent = false;
    int userAge = 1;
    bool collected = false;
    // Only kept for callers of is_privacy_init_locked; Init itself runs whatever this says.
    bool initLocked = false;

    // WaitForPrivacySettings turns this on and nothing turns it off, so the setters go on working
    // after Init.
    bool allowChanges = false;
    bool initialized = false;

    Event<> onWait;
    Event<> onInfoChanged;
};

/// Nothing is forced before there is a configuration.
bool Forces(bool AppConfigSettings::* overrideSwitch) {
    const AppConfigSettings* settings = AppConfig::settings();
    // Both switches must be on: override_age_settings without override_privacy_comp forces
    // nothing.
    return settings && settings->override_privacy_comp && settings->*overrideSwitch;
}

bool AgeIsForced() {
    return Forces(&AppConfigSettings::override_age_settings);
}

bool ConsentIsForced() {
    return Forces(&AppConfigSettings::override_data_settings);
}

}  // namespace

void PrivacySettings::Init() {
    State& state = Global<State>();
    if (AgeIsForced()) {
        state.ageOverLimit = false;
        state.userAge = 1;
    }
    if (ConsentIsForced()) state.consent = false;
    // Consent counts only together with an age over the limit. Clearing the field alone would not
    // do: a consent given before Init is already saved as 1, and the read below would bring it
    // back. The setter saves 0 over it.
    if (!state.ageOverLimit && state.consent) {
        state.consent = false;
        SetDataCollectionConsent(false);
    }

    // The values in memory are just the fallbacks for keys that were never saved. A flag is stored
    // as a number, and anything above 0 reads as true.
    state.ageOverLimit = SavedData::GetInt(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, state.ageOverLimit) > 0;
    state.consent = SavedData::GetInt(GAVE_CONSENT_TO_COLLECT_DATA_KEY, state.consent) > 0;
    state.userAge = SavedData::GetInt(AGE_PRIVACY_KEY, state.userAge);
    state.collected = SavedData::GetInt(PRIVACY_SETTINGS_COLLECTED_KEY, state.collected) > 0;
    state.initialized = true;
}

void PrivacyAnswers::WaitForPrivacySettings(bool lockPrivacyInit) {
    State& state = Global<State>();
    if (state.initialized) return Log::Info("PrivacySettings.WaitForPrivacySettings: Failed to initialize.");
    state.initLocked = lockPrivacyInit;
    // Set before the event is raised, so that its handlers can already call the setters and see
    // the lock.
    state.allowChanges = true;
    state.onWait.Raise();
    Log::Info("PrivacySettings.WaitForPrivacySettings: Initialized successfully!");
}

void PrivacyAnswers::UnlockPrivacyInit() {
    Global<State>().initLocked = false;
}

void PrivacyAnswers::SetAgeOverKidsProtectionLimit(bool over) {
    State& state = Global<State>();
    if (!state.allowChanges) return;
    if (!AgeIsForced()) state.ageOverLimit = over;
    SavedData::SetInt(PrivacySettings::AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, over);
}

void PrivacyAnswers::SetUserAge(int age) {
    State& state = Global<State>();
    if (!state.allowChanges) return;
    if (!AgeIsForced()) state.userAge = age;
    SavedData::SetInt(PrivacySettings::AGE_PRIVACY_KEY, age);
    state.onInfoChanged.Raise();
}

void PrivacyAnswers::SetDataCollectionConsent(bool consent) {
    State& state = Global<State>();
    if (!state.allowChanges) return;
    if (!ConsentIsForced()) state.consent = consent;
    SavedData::SetInt(PrivacySettings::GAVE_CONSENT_TO_COLLECT_DATA_KEY, consent);
    state.onInfoChanged.Raise();
}

void PrivacyAnswers::PrivacySettingsCollected() {
    State& state = Global<State>();
    if (!state.allowChanges) return;
    state.collected = true;
    SavedData::SetInt(PrivacySettings::PRIVACY_SETTINGS_COLLECTED_KEY, 1);
}

bool PrivacyAnswers::age_over_kids_protection_limit() {
    return Global<State>().ageOverLimit;
}

// Before Init this is the default or an answer given in this run, not yet one saved by an earlier
// run.
bool PrivacyAnswers::consent_to_collect_data() {
    return Global<State>().consent;
}

int PrivacyAnswers::user_age() {
    return Global<State>().userAge;
}

bool PrivacySettings::is_privacy_settings_collected() {
    return Global<State>().collected;
}

bool PrivacySettings::is_privacy_init_locked() {
    return Global<State>().initLocked;
}

Event<>& PrivacySettings::OnWaitForPrivacySettings() {
    return Global<State>().onWait;
}

Event<>& PrivacySettings::OnInfoChanged() {
    return Global<State>().onInfoChanged;
}

}  // namespace sdk::inline core
