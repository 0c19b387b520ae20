#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "game/frame/utils/ObjectAction.h"

namespace game::inline ui {

BOOST_DEFINE_ENUM_CLASS(MoreLessEqual, MoreOrEqual, Less, Equal)

struct AspectRatioProperties {
    void Describe(Fields& fields);
    bool AppliesTo(float screenAspect) const;

    /// The behaviour's own object if empty.
    Handle<Object> target;
    Vec2 aspectRatio{16, 9};
    /// How `aspectRatio` must compare with the screen's: `MoreOrEqual` is for screens this narrow or narrower.
    MoreLessEqual condition = MoreLessEqual::MoreOrEqual;
    ObjectAction actionToPerform = ObjectAction::Enable;
};

/// Switches, destroys or copies objects by the screen's shape, each time that it changes.
class DimensionChangeBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void ExecuteAction();

private:
    bool executeOnActivated = false;
    std::vector<AspectRatioProperties> properties;
};

}  // namespace game::inline ui
