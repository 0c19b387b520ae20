/*
 * Hands each setting to Fields under its own name, among the caller's own fields, so a component
 * that calls this needs other names for its own.
 */
#include "engine/render/text/TextStyle.h"

namespace engine::inline render {

void TextStyle::Describe(Fields& fields) {
    fields.Optional("fontSize", fontSize);
    fields.Optional("minFontSize", minFontSize);
    fields.Optional("align", align);
    fields.Optional("verticalAlign", verticalAlign);
    fields.Optional("wrap", wrap);
    fields.Optional("richText", richText);
    fields.Optional("lineSpacing", lineSpacing);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
}

}  // namespace engine::inline render
