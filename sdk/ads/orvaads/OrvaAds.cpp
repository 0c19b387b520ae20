/*
 * Passes the game's requests to the native bridge and raises the library's messages as events. The
 * static methods share one global state, so they can be called before a component exists.
 * InitNativeBridge connects the library and Init then starts it; filter and campaign requests made
 * earlier wait in a queue that Init empties. Messages come back through SendMessage, which finds
 * the receivers that Describe registered by name.
 */
#include "sdk/ads/orvaads/OrvaAds.h"

#include "engine/content/Fields.h"
#include "engine/core/App.h"

namespace sdk::inline ads {

namespace {

struct State {
    Handle<OrvaAds> instance;
    OrvaAdsAndroid bridge;
    bool is_initialized = false;
    std::vector<std::function<void()>> waiting;
    Event<const OrvaAdsEvent&> onAdEvent;
    Event<> onConversionModelUpdate;
    Event<const std::string&> onLoggedNativeMessage;
};

OrvaAdsAndroid& Bridge() {
    return Global<State>().bridge;
}

bool IsInitialized() {
    return Global<State>().is_initialized;
}

// Once initialised, the work runs inside the caller's own call, so an answer can arrive before
// GetFilters returns. Before that, it is queued and runs during Init.
void WhenReady(std::function<void()> work) {
    if (IsInitialized()) {
        Guarded(work);
    } else {
        Global<State>().waiting.push_back(std::move(work));
    }
}

}  // namespace

Handle<OrvaAds> OrvaAds::instance() {
    return Global<State>().instance;
}

void OrvaAds::SetLibrary(std::unique_ptr<INativeAdLibrary> library) {
    Bridge().SetLibrary(std::move(library));
}

// The texts are moved into the posted work, so they outlive the library's call.
void OrvaAds::SendMessage(std::string objectName, std::string receiver, std::string message) {
    App::Post([objectName = std::move(objectName), receiver = std::move(receiver), message = std::move(message)] {
        // Checked when the posted work runs, not when the message was sent. A message for an
        // object that is gone or has another name is dropped, as is one for an unknown receiver.
        if (!instance() || instance()->Owner().Name() != objectName) return;
        if (const auto method = Description(*instance()).FindMethod(receiver)) method(Value::Text(message));
    });
}

Event<const OrvaAdsEvent&>& OrvaAds::OnAdEvent() {
    return Global<State>().onAdEvent;
}

Event<>& OrvaAds::OnConversionModelUpdate() {
    return Global<State>().onConversionModelUpdate;
}

Event<const std::string&>& OrvaAds::OnLoggedNativeMessage() {
    return Global<State>().onLoggedNativeMessage;
}

void OrvaAds::AddFilter(std::string filter) {
    WhenReady([filter = std::move(filter)] { Set("addFilter", filter); });
}

void OrvaAds::RemoveFilter(std::string filter) {
    WhenReady([filter = std::move(filter)] { Set("removeFilter", filter); });
}

void OrvaAds::SetTargetAdCampaign(std::string campaignId) {
    WhenReady([campaignId = std::move(campaignId)] { Set("setTargetAdCampaign", campaignId); });
}

void OrvaAds::GetFilters(std::function<void(std::vector<std::string>)> answer) {
    WhenReady([answer = std::move(answer)] { answer(Bridge().GetFilters()); });
}

void OrvaAds::GetTargetAdCampaign(std::function<void(std::string)> answer) {
    WhenReady([answer = std::move(answer)] { answer(Bridge().GetTargetAdCampaign()); });
}

// The receiver names come from the same function that InitNativeBridge uses to tell the library,
// so both sides agree. "OnPanelLoadedCallback", for example, raises an event with Panel, Loaded
// and the message.
void OrvaAds::Describe(Fields& fields) {
    for (const OrvaAdFormatInfo& info : OrvaAdFormatInfo::All()) {
        for (const OrvaAdsEventKind kind : info.events) {
            fields.MethodWith<const std::string&>(info.Receiver(kind),
                                                  [format = info.format, kind](const std::string& message) {
                                                      OnAdEvent().Raise({format, kind, message});
                                                  });
        }
    }
    fields.Method(OrvaAdsAndroid::METHOD_NAME_CONVERSION_MODEL_UPDATE, [] { OnConversionModelUpdate().Raise(); });
    fields.MethodWith<const std::string&>(OrvaAdsAndroid::METHOD_NAME_LOGGED_MESSAGE_EVENT,
                                          [](const std::string& message) { OnLoggedNativeMessage().Raise(message); });
}

// A later client on another object destroys that whole object, not just itself.
void OrvaAds::OnCreated() {
    if (!instance()) {
        Global<State>().instance = this;
        Owner().KeepAcrossScenes();
    } else if (&instance()->Owner() != &Owner()) {
        Owner().Destroy();
    }
}

// SendMessage compares against this name, so renaming the object afterwards would cut off the
// library's messages.
void OrvaAds::InitNativeBridge() const {
    Bridge().InitNativeBridge(Owner().Name());
}

// Repeated calls do nothing. If the library throws, the flag stays false and the queue is kept, so
// a later call can try again.
void OrvaAds::Init() const {
    if (IsInitialized()) return;
    Bridge().Init();
    Global<State>().is_initialized = true;
    // The flag is already set, so work that makes further requests runs them directly. The queue
    // is swapped out first, so the loop walks a list that nothing else changes.
    for (const auto& work : std::exchange(Global<State>().waiting, {})) Guarded(work);
}

void OrvaAds::Load(OrvaAdFormat format) const {
    if (IsInitialized()) Bridge().Load(format);
}

void OrvaAds::Show(OrvaAdFormat format, bool cached) const {
    if (IsInitialized()) Bridge().Show(format, cached);
}

void OrvaAds::ShowPanel(bool animated) const {
    if (IsInitialized()) Bridge().ShowPanel(animated, AdServices::GetPanelAdOffset());
}

void OrvaAds::HidePanel(bool animated) const {
    if (IsInitialized()) Bridge().HidePanel(animated);
}

std::optional<ConversionModel> OrvaAds::GetConversionModel() const {
    return Bridge().GetConversionModel();
}

void OrvaAds::Print(const std::string& tag, const std::string& message) const {
    Bridge().Call("print", {tag, message});
}

// Does not check for initialisation, so settings made between InitNativeBridge and Init reach the
// library. Before the connection, the bridge drops them.
void OrvaAds::Set(std::string_view method, NativeArgument value) {
    Bridge().Call(method, {std::move(value)});
}

}  // namespace sdk::inline ads
