#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

class IConsentPackageImplementation {
public:
    virtual ~IConsentPackageImplementation() = default;

    virtual bool CanShowSettingsPopup() const = 0;
    virtual Event<bool>& OnCanShowSettingsValueChanged() = 0;
    virtual void ShowConsentPopup() = 0;
    virtual void ShowSettingsPopup() = 0;
};

/// The way to the consent package's pop-ups. Everything here does nothing while no package is registered.
class ConsentPackage {
public:
    static void SetConsentPackageImplementation(std::unique_ptr<IConsentPackageImplementation> implementation);

    static bool CanShowSettingsPopup();
    static Subscription OnCanShowSettingsValueChanged(std::function<void(bool)> listener);
    static void ShowConsentPopup();
    static void ShowSettingsPopup();
};

}  // namespace sdk::inline core
