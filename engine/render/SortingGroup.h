#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine::inline render {

/// While enabled, the drawables on and below its object are sorted among themselves and then drawn as one, by this
/// group's order and its object's z. Masks within a group act only on its members.
class SortingGroup final : public Component {
public:
    /// The nearest enabled group on or above `object`, which may be null.
    static SortingGroup* Around(const Object* object);

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    int sortingOrder = 0;

private:
    friend class Stage;

    std::uint64_t arrival = 0;
};

}  // namespace engine::inline render
