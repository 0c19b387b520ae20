/*
 * Passes each call on to the one registered implementation, which the global state owns, and
 * answers false, an empty subscription or nothing while there is none.
 */
#include "sdk/core/privacy/ConsentPackage.h"

#include "engine/core/Global.h"

namespace sdk::inline core {
namespace {

struct State {
    std::unique_ptr<IConsentPackageImplementation> impl;
};

IConsentPackageImplementation* Impl() {
    return Global<State>().impl.get();
}

}  // namespace

void ConsentPackage::SetConsentPackageImplementation(std::unique_ptr<IConsentPackageImplementation> implementation) {
    Global<State>().impl = std::move(implementation);
}

bool ConsentPackage::CanShowSettingsPopup() {
    return Impl() && Impl()->CanShowSettingsPopup();
}

// A listener that comes before any implementation is registered is dropped, not kept for later, so
// the registration has to come first.
Subscription ConsentPackage::OnCanShowSettingsValueChanged(std::function<void(bool)> listener) {
    return Impl() ? Impl()->OnCanShowSettingsValueChanged().Subscribe(std::move(listener)) : Subscription();
}

void ConsentPackage::ShowConsentPopup() {
    if (Impl()) Impl()->ShowConsentPopup();
}

void ConsentPackage::ShowSettingsPopup() {
    if (Impl()) Impl()->ShowSettingsPopup();
}

}  // namespace sdk::inline core
