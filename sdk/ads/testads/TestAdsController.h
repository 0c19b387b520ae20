#pragma once

#include <functional>

#include "engine/content/Template.h"
#include "engine/ui/graphics/UILabel.h"
#include "sdk/Sdk.h"

namespace sdk::inline ads {

/// Puts up a plainly marked placeholder in place of an ad, for the test service and the stand-in networks.
class TestAdsController final : public Component {
public:
    using CloseCallback = std::function<void(bool completed)>;

    /// Following it throws if there is none.
    static Handle<TestAdsController> instance();

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowAd(std::string_view ad_type, std::string_view ad_location, CloseCallback onClose);
    void CloseAd(bool completed);

    /// Whether a test panel is up; nothing draws it.
    bool showPanel = false;

private:
    Template test_ad_template;
    Handle<Object> placeholder;
    CloseCallback close_callback;
};

/// The placeholder's two texts.
class TestAdsReferences final : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<UILabel> textAdLocationName;
    Handle<UILabel> textAdTypeName;
};

/// Offers the placeholder's buttons `CloseCompleted` and `CloseNotCompleted`.
class TestAdsEvents final : public Component {
public:
    void Describe(Fields& fields) override;
};

}  // namespace sdk::inline ads
