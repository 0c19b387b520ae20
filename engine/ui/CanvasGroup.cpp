/*
 * Applies a group's fade and touch settings in two ways: drawing brackets the objects below with a
 * pushed and popped alpha, while Combined() walks up the parents for code that asks about a single
 * object.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"
#include "engine/core/Object.h"

namespace engine::inline ui {

CanvasGroup::Effect CanvasGroup::Combined(const Object* object) {
    Effect effect;
    for (; object; object = object->Parent()) {
        const CanvasGroup* const group = object->GetComponent<CanvasGroup>();
        // A disabled group is passed over, but those above it still count.
        if (!group || !group->IsEnabled()) continue;
        effect.fade = DrawList::Fade{group->alpha, group->grey}.Within(effect.fade);
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
    }
    return effect;
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("grey", grey);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}

bool CanvasGroup::Enter(DrawList& list) {
    // Returning before the push keeps the alpha stack balanced.
    if (alpha <= 0) return false;
    list.PushAlpha(std::min(alpha, 1.f), grey);
    return true;
}

void CanvasGroup::Leave(DrawList& list) {
    list.PopAlpha();
}

}  // namespace engine::inline ui
