/*
 * Lists itself with the Stage while active, and draws its shape when the Stage builds a mask.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/Stage.h"

namespace engine::inline render {

void SpriteMask::Describe(Fields& fields) {
    fields.Optional("picture", picture);
    fields.Optional("size", size);
}

void SpriteMask::OnActivated() {
    Stage::Get().masks.push_back(this);
}

void SpriteMask::OnDeactivated() {
    std::erase(Stage::Get().masks, this);
}

void SpriteMask::Draw(DrawList& list) const {
    if (picture) {
        list.Draw(picture, Owner().WorldMatrix());
    } else {
        // Without a picture the rectangle is centred on the object, so there is no pivot to heed.
        list.Fill(Owner().WorldMatrix(), Rect::Around({0, 0}, size), {});
    }
}

}  // namespace engine::inline render
