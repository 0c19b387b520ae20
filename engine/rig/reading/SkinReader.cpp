/*
 * Fills a skin by walking its sources in order and setting one attachment per slot and name. A
 * list is walked item by item, a map names its attachments one at a time, and a scalar brings in a
 * whole sheet or the parts that share a prefix. Slots are looked up in the rig, so its bones and
 * slots must be complete before.
 */
#include "engine/rig/reading/SkinReader.h"

#include "engine/rig/clips/Syntax.h"
#include "engine/rig/reading/Sheets.h"

namespace engine::inline rig {
namespace {

class SkinReader {
public:
    SkinReader(const RigData& rig, Skin& skin, const std::string& ownSheet) : rig(rig), skin(skin), sheets(ownSheet) {}

    void Add(const Value& source) {
        if (source.IsList()) {
            for (const Value& item : source.Items()) Add(item);
        } else if (source.IsMap()) {
            for (const auto& [key, value] : source.Entries()) AddAttachment(AttachmentKey(key), value);
        } else {
            AddSheet(source);
        }
    }

private:
    void AddSheet(const Value& reference) {
        const std::string full = sheets.FullName(reference);
        auto [path, prefix] = PictureName::Split(full);
        // The star is required, so that a reference to a single picture is not taken for a skin.
        if (!prefix.empty() && !prefix.ends_with('*'))
            reference.Fail("a skin is a sheet, 'sheet#prefix*', or a map from slots to pictures");
        if (!prefix.empty()) prefix.remove_suffix(1);

        bool used = false;
        for (const SheetPicture& part : sheets.Sheet(std::string(path), reference).pictures) {
            if (!part.name.starts_with(prefix)) continue;
            // With the prefix "red/", the part "red/eyes.closed" becomes the attachment "closed"
            // of the slot "eyes". An empty prefix takes in the whole sheet.
            const AttachmentKey key(std::string_view(part.name).substr(prefix.size()));
            const int slot = rig.FindSlot(key.slot);
            // A sheet may hold parts that the rig has no slot for, so these are passed over.
            if (slot == RigData::NONE) continue;
            Attachment attachment{.placement = Sheets::Placement(Sheets::Pivot(part), -part.rotation)};
            // A part without pixels is still set, with a placement but no picture.
            if (Sheets::HasPixels(part)) attachment.pictureName = fmt::format("{}#{}", path, part.name);
            skin.Set(slot, key.name, std::move(attachment));
            used = true;
        }
        // A sheet that matches nothing is an error, except for the default skin or in a rig
        // without slots.
        if (!used && !rig.slots.empty() && skin.Name() != RigData::DEFAULT_SKIN)
            reference.Fail(fmt::format("no part of '{}' has the name of a slot", full));
    }

    void AddAttachment(const AttachmentKey& key, const Value& value) {
        const int slot = rig.FindSlot(key.slot);
        // Here the slot was named outright, so an unknown one fails instead of being passed over.
        if (slot == RigData::NONE) value.Fail(fmt::format("there is no slot '{}'", key.slot));
        if (value.IsMap()) value.AllowOnly({"picture", "at", "rotate", "scale", "color", "dark"});
        const auto find = [&](std::string_view name) { return value.IsMap() ? value.Find(name) : nullptr; };

        Attachment attachment;
        const Vec2 bonePivot = rig.bones[rig.slots[slot].bone].pivot;
        // Without a picture, the attachment sits on its bone's pivot, unturned.
        Vec2 at = bonePivot, scale{1, 1};
        float rotation = 0;
        // The value is either the picture itself or a map that may name one.
        if (const Value* picture = value.IsMap() ? value.Find("picture") : &value;
            picture && picture->AsText() != "none") {
            const SheetPicture& part = sheets.Part(*picture);
            if (Sheets::HasPixels(part)) attachment.pictureName = sheets.FullName(*picture);
            at = Sheets::Pivot(part);
            rotation = -part.rotation;
        }
        // "bone" moves a picture from its place on the sheet to the bone's pivot; otherwise `at`
        // is a point.
        if (const Value* place = find("at"))
            at = place->IsScalar() && place->AsText() == "bone" ? bonePivot : ReadPoint(*place);
        // Adds to the picture's own turn: a part rotated by 10 with `rotate: 15` ends at -10 + 15
        // = 5 clockwise.
        if (const Value* turn = find("rotate")) rotation += turn->AsFloat();
        if (const Value* factors = find("scale")) scale = ReadScale(*factors);
        if (const Value* color = find("color")) attachment.color = ReadColor(*color);
        if (const Value* dark = find("dark")) attachment.dark = ReadColor(*dark);
        attachment.placement = Sheets::Placement(at, rotation, scale);
        skin.Set(slot, key.name, std::move(attachment));
    }

    const RigData& rig;
    Skin& skin;
    Sheets sheets;
};

}  // namespace

Skin ReadSkin(const RigData& rig, std::string name, std::span<const Value> sources, const std::string& ownSheet) {
    Skin skin(std::move(name));
    SkinReader reader(rig, skin, ownSheet);
    for (const Value& source : sources) reader.Add(source);
    return skin;
}

}  // namespace engine::inline rig
