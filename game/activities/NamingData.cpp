/*
 * Lists the naming choices as optional fields, so that a record may lack any of them.
 */
#include "game/activities/NamingData.h"

#include "engine/content/Fields.h"

namespace game::inline activities {

void NamingData::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("color", color);
    fields.Optional("hobby", hobby);
    fields.Optional("bff", bff);
    fields.Optional("dressUp", dressUp);
}

}  // namespace game::inline activities
