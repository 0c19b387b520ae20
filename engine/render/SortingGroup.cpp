/*
 * Finds the nearest enabled group by walking up the parents, and has the Stage work out every
 * drawable's place afresh whenever a group comes or goes.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Stage.h"

namespace engine::inline render {

SortingGroup* SortingGroup::Around(const Object* object) {
    for (; object; object = object->Parent()) {
        SortingGroup* group = object->GetComponent<SortingGroup>();
        if (group && group->IsActiveAndEnabled()) return group;
    }
    return nullptr;
}

void SortingGroup::Describe(Fields& fields) {
    fields.Optional("sortingOrder", sortingOrder);
}

void SortingGroup::OnActivated() {
    // Numbered once only, so a reactivated group keeps its turn among equals.
    if (arrival == 0) arrival = Stage::Get().NextArrival();
    Stage::Get().Regroup();
}

void SortingGroup::OnDeactivated() {
    Stage::Get().Regroup();
}

}  // namespace engine::inline render
