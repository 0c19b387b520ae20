#pragma once

#include "engine/input/PointerEvent.h"
#include "sdk/Sdk.h"

namespace sdk::inline ads {

class AdService;

/// Marks a surface in a scene on which a network may draw an ad. It asks for one whenever it becomes active.
class InGameAdUnit final : public Component {
public:
    enum class State { Disabled, Enabled, ShowingAd };
    enum class RenderType { UI, Mesh, Sprite };
    enum class Ratio { Box, Portrait, Landscape, WideLandscape };
    BOOST_DESCRIBE_NESTED_ENUM(RenderType, UI, Mesh, Sprite)
    BOOST_DESCRIBE_NESTED_ENUM(Ratio, Box, Portrait, Landscape, WideLandscape)

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    bool Show();
    void Reset();
    /// For an adapter that has begun to draw on it.
    void SetShowing(AdService& service);
    void Interact();
    void DeactivatePlaceholderRenderer() const;

    State CurrentState() const { return state; }
    bool HandleClick() const { return handleClick; }
    void SetHandleClick(bool handle);

    Event<InGameAdUnit&> InteractEvent;
    Event<InGameAdUnit&, bool> HandleClickStateChangedEvent;
    RenderType adRenderType = RenderType::UI;
    Ratio adRatio = Ratio::Box;
    bool interactableUnit = true;

private:
    /// What stands for the surface while a scene is being made.
    Handle<Object> placeholder;
    bool deactivatePlaceholderRendererOnAwake = true;
    bool handleClick = true;
    State state = State::Disabled;
    AdService* activeService = nullptr;
};

/// Passes a tap on the collider or image beside it to the unit above it, while that takes taps.
class InGameAdUnitClickHandler final : public Component, public IPointerClickHandler {
public:
    void OnCreated() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnHandleClickStateChanged(bool handle);

    Handle<InGameAdUnit> unit;
};

}  // namespace sdk::inline ads
