/*
 * Stands a placeholder object in for an ad and tells the caller how it was closed. ShowAd fills a
 * copy of the template and keeps the callback; the buttons reach CloseAd through the methods of
 * TestAdsEvents.
 */
#include "sdk/ads/testads/TestAdsController.h"

namespace sdk::inline ads {

namespace {

struct State {
    Handle<TestAdsController> instance;
};

}  // namespace

Handle<TestAdsController> TestAdsController::instance() {
    return Global<State>().instance;
}

void TestAdsController::Describe(Fields& fields) {
    fields.Required("test_ad_template", test_ad_template);
}

void TestAdsController::OnCreated() {
    // The first controller stays the shared instance, and a later one removes itself.
    if (instance()) return DestroyComponent();
    Global<State>().instance = this;
}

void TestAdsController::ShowAd(std::string_view ad_type, std::string_view ad_location, CloseCallback onClose) {
    const auto& texts = Instantiate<TestAdsReferences>(test_ad_template);
    texts.textAdLocationName->SetText(std::string(ad_location));
    texts.textAdTypeName->SetText(std::string(ad_type));
    placeholder = texts.Owner();
    // Without this a scene change would take the placeholder away before a button could run the
    // callback.
    placeholder->KeepAcrossScenes();
    close_callback = std::move(onClose);
}

void TestAdsController::CloseAd(bool completed) {
    if (placeholder) placeholder->Destroy();
    // The field is emptied before the call, so a callback may start another ShowAd without losing
    // its new callback, and a second CloseAd reports nothing.
    if (const auto callback = std::exchange(close_callback, nullptr)) callback(completed);
}

void TestAdsReferences::Describe(Fields& fields) {
    fields.Required("textAdLocationName", textAdLocationName);
    fields.Required("textAdTypeName", textAdTypeName);
}

void TestAdsEvents::Describe(Fields& fields) {
    fields.Method("CloseCompleted", [] { TestAdsController::instance()->CloseAd(true); });
    fields.Method("CloseNotCompleted", [] { TestAdsController::instance()->CloseAd(false); });
}

}  // namespace sdk::inline ads
