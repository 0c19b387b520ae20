/*
 * Finds sheets and their pictures for the readers of bones and skins, and works out where a
 * picture lies. Lookups go through Sheet, which reads a layout on first use and then keeps it in a
 * map, whose entries stay put as others are added, so returned references last as long as the
 * Sheets.
 */
#include "engine/rig/reading/Sheets.h"

#include "engine/content/Content.h"

namespace engine::inline rig {

const PictureSheet& Sheets::Sheet(const std::string& path, const Value& where) {
    if (const auto found = sheets.find(path); found != sheets.end()) return found->second;
    const std::string file = path + std::string(PictureSheet::SUFFIX);
    if (!Content::Exists(file)) where.Fail(fmt::format("there is no sheet '{}'", path));
    return sheets[path] = PictureSheet::Read(Content::File(file));
}

std::string Sheets::FullName(const Value& reference) const {
    return reference.AsText().starts_with('#') ? ownSheet + reference.AsText() : reference.AsText();
}

const SheetPicture& Sheets::Part(const Value& reference) {
    const std::string full = FullName(reference);
    const PictureName name = PictureName::Split(full);
    const SheetPicture* part = Sheet(std::string(name.sheet), reference).Find(name.part);
    if (!part) reference.Fail(fmt::format("there is no picture '{}'", full));
    return *part;
}

Affine Sheets::Placement(Vec2 at, float clockwise, Vec2 scale) {
    return Affine::At(at, clockwise, scale * Vec2(1, -1) * PictureSheet::UNITS_PER_WORLD_UNIT);
}

std::optional<Vec2> Sheets::FarSide(const SheetPicture& part) {
    if (!HasPixels(part)) return std::nullopt;
    const Vec2 middle = (part.inkMin + part.inkMax) / 2.f, half = (part.inkMax - part.inkMin) / 2.f;
    const Vec2 way = glm::length(middle) > 1 ? glm::normalize(middle) : Vec2(0, -1);
    // Measures from the middle of the ink to its box's edge: with half = (10, 30) and way = (0,
    // -1) it is 1 / max(0 / 10, 1 / 30) = 30.
    const float toEdge = 1 / std::max(std::abs(way.x) / half.x, std::abs(way.y) / half.y);
    return Placement(Pivot(part), -part.rotation) * ((middle + way * toEdge) / PictureSheet::UNITS_PER_WORLD_UNIT);
}

}  // namespace engine::inline rig
