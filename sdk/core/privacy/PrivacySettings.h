#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// What the consent package tells the privacy state, and what it reads back. The ad layer offers the consent package
/// the same operations under its own name, so both take them from here.
class PrivacyAnswers {
public:
    /// The consent package announces itself, before a configuration is applied. Without this the setters do nothing.
    static void WaitForPrivacySettings(bool lockPrivacyInit);
    static void UnlockPrivacyInit();

    /// These always save the answer, but leave a value that the configuration forces as it is for this run.
    static void SetAgeOverKidsProtectionLimit(bool over);
    static void SetUserAge(int age);
    static void SetDataCollectionConsent(bool consent);
    static void PrivacySettingsCollected();

    static bool age_over_kids_protection_limit();
    static bool consent_to_collect_data();
    static int user_age();
};

/// What the consent flow has learnt about the user. Until then the user is a child who has consented to nothing.
class PrivacySettings : public PrivacyAnswers {
public:
    static constexpr std::string_view AGE_OVER_KIDS_PROTECTION_LIMIT_KEY = "age_over_kids_protection_limit";
    static constexpr std::string_view GAVE_CONSENT_TO_COLLECT_DATA_KEY = "gave_consent_to_collect_data";
    static constexpr std::string_view AGE_PRIVACY_KEY = "age_privacy";
    static constexpr std::string_view PRIVACY_SETTINGS_COLLECTED_KEY = "privacy_settings_collected";

    /// Takes the values that the configuration forces and then, over them, the saved ones.
    static void Init();

    static bool is_privacy_settings_collected();
    static bool is_privacy_init_locked();

    /// For the ad layer: it is to enter its state of waiting for privacy settings.
    static Event<>& OnWaitForPrivacySettings();
    /// For the developer console: the age or the consent was set.
    static Event<>& OnInfoChanged();
};

}  // namespace sdk::inline core
