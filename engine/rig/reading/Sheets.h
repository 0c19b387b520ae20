#pragma once

#include "engine/content/Value.h"
#include "engine/render/Affine.h"
#include "engine/render/PictureSheet.h"

#include <map>

namespace engine::inline rig {

/// The layouts of baked sheets, in the coordinates of their sources (y down), read once each and without pixels.
/// `where` is the value that an error is reported at.
class Sheets {
public:
    /// `ownSheet` is what a reference such as "#leg" is in.
    explicit Sheets(std::string ownSheet) : ownSheet(std::move(ownSheet)) {}

    const PictureSheet& Sheet(const std::string& path, const Value& where);
    /// The full name of the picture that `reference` names.
    std::string FullName(const Value& reference) const;
    const SheetPicture& Part(const Value& reference);

    static Vec2 Pivot(const SheetPicture& part) { return {part.position.x, -part.position.y}; }
    /// Lays a picture on the sheet with its pivot `at` a point.
    static Affine Placement(Vec2 at, float clockwise, Vec2 scale = {1, 1});
    /// The point across the part from its pivot; nothing for a part without pixels.
    static std::optional<Vec2> FarSide(const SheetPicture& part);
    static bool HasPixels(const SheetPicture& part) { return part.pixelSize.x > 0; }

private:
    std::string ownSheet;
    std::map<std::string, PictureSheet> sheets;
};

/// The two halves of "eyes.closed". A plain "eyes" is the attachment "eyes" of the slot "eyes".
struct AttachmentKey {
    std::string slot, name;

    explicit AttachmentKey(std::string_view text)
        : slot(text.substr(0, text.find('.'))), name(text.substr(text.find('.') + 1)) {}
};

}  // namespace engine::inline rig
