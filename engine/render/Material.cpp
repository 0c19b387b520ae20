/*
 * Hands each field of a material to the given Fields as an optional one, under its own name.
 */
#include "engine/render/Material.h"

namespace engine::inline render {

void Material::Describe(Fields& fields) {
    fields.Optional("shader", shader);
    fields.Optional("scroll", scroll);
    fields.Optional("shineColor", shineColor);
    fields.Optional("topColor", topColor);
    fields.Optional("bottomColor", bottomColor);
}

}  // namespace engine::inline render
