/*
 * Asks for an ad on a scene surface while that surface is active, and passes on taps. Activation
 * registers the unit with AdServices and requests an ad; the adapter that draws it answers through
 * SetShowing, and deactivation undoes both. Taps go from the click handler through Interact to
 * InteractEvent, and the handler follows the unit's handleClick through an event.
 */
#include "sdk/ads/surfaces/InGameAdUnit.h"

#include "engine/content/Fields.h"
#include "engine/physics/ColliderBase.h"
#include "engine/ui/graphics/Graphic.h"
#include "sdk/ads/AdServices.h"

namespace sdk::inline ads {

void InGameAdUnit::Describe(Fields& fields) {
    fields.Optional("placeholder", placeholder);
    fields.Optional("deactivatePlaceholderRendererOnAwake", deactivatePlaceholderRendererOnAwake);
    fields.Optional("adRenderType", adRenderType);
    fields.Optional("adRatio", adRatio);
    fields.Optional("interactableUnit", interactableUnit);
    fields.Optional("handleClick", handleClick);
}

void InGameAdUnit::OnCreated() {
    if (deactivatePlaceholderRendererOnAwake) DeactivatePlaceholderRenderer();
}

void InGameAdUnit::OnActivated() {
    AdServices::AddInGameAdUnit(*this);
    // Has to come before Show: SetShowing ignores a unit that is not Enabled, so an adapter
    // answering within the call would be lost.
    state = State::Enabled;
    Show();
}

void InGameAdUnit::OnDeactivated() {
    AdServices::RemoveInGameAdUnit(*this);
    Reset();
}

// Leaves the state alone, so calls made before an adapter answers ask again.
bool InGameAdUnit::Show() {
    return state != State::ShowingAd && AdServices::ShowAd(AdLocation::KEYWORD_IN_GAME, {}, {this});
}

void InGameAdUnit::Reset() {
    activeService = nullptr;
    state = State::Disabled;
}

void InGameAdUnit::SetShowing(AdService& service) {
    // Drops an answer that comes after deactivation, and keeps a second adapter from replacing the
    // one already drawing.
    if (state != State::Enabled) return;
    activeService = &service;
    state = State::ShowingAd;
}

void InGameAdUnit::Interact() {
    if (interactableUnit) InteractEvent.Raise(*this);
}

void InGameAdUnit::DeactivatePlaceholderRenderer() const {
    if (placeholder) placeholder->ForEachComponent<Drawable>([](Drawable& drawn) { drawn.SetEnabled(false); });
}

void InGameAdUnit::SetHandleClick(bool handle) {
    // Raised on a real change only; setting true over true stays silent.
    if (std::exchange(handleClick, handle) != handle) HandleClickStateChangedEvent.Raise(*this, handle);
}

void InGameAdUnitClickHandler::OnCreated() {
    unit = Owner().GetComponentInParent<InGameAdUnit>();
    // The event tells of changes only, so the starting value is read here. Without a unit above it
    // the handler stays off.
    SetEnabled(unit && unit->HandleClick());
    if (unit)
        Listen(unit->HandleClickStateChangedEvent,
               [this](InGameAdUnit&, bool handle) { OnHandleClickStateChanged(handle); });
}

void InGameAdUnitClickHandler::OnPointerClick(const PointerEvent&) {
    if (unit) unit->Interact();
}

void InGameAdUnitClickHandler::OnHandleClickStateChanged(bool handle) {
    SetEnabled(handle);
    // UI units take taps through the graphic's raycast flag, Mesh and Sprite units through a
    // collider.
    if (unit->adRenderType != InGameAdUnit::RenderType::UI) {
        if (auto* collider = GetComponent<ColliderBase>()) collider->SetEnabled(handle);
    } else if (auto* graphic = GetComponent<Graphic>()) {
        graphic->raycast = handle;
    }
}

}  // namespace sdk::inline ads
