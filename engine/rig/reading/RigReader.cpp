/*
 * Builds one RigData from a rig file and the files it is based on, in stages that each lean on the
 * ones before. Files are kept base first, so maps of bones, slots, skins and clips are layered in
 * that order, while a single setting comes from the last file that has it. Settings come first
 * because the sheet and origin are needed for bones; slots then resolve to bone indices, and the
 * setup pose is laid out from both. Clips come last, since the reader is itself the compiler's
 * ClipTargets and answers from the filled rig.
 */
#include "engine/rig/reading/RigReader.h"

#include "engine/content/Content.h"
#include "engine/rig/clips/Syntax.h"
#include "engine/rig/reading/BoneReader.h"
#include "engine/rig/reading/SkinReader.h"

namespace engine::inline rig {
namespace {

constexpr size_t MAX_BASES = 8;

/// The name of the part that a part goes with: its own, unless it is the grey or the shine of another.
std::string MainPartName(const PictureSheet& sheet, const SheetPicture& part) {
    // A hidden "leg-grey" goes with "leg" if the sheet has a "leg". If it is visible, or there is
    // no "leg", it keeps its own name.
    for (const std::string_view suffix : {"-grey", "-shine"}) {
        if (!part.hidden || !part.name.ends_with(suffix)) continue;
        if (const SheetPicture* main = sheet.Find(part.name.substr(0, part.name.size() - suffix.size())))
            return main->name;
    }
    return part.name;
}

// A part such as "eyes.closed" is one attachment of the slot "eyes" and gets no bone of its own.
bool IsAlternative(const SheetPicture& part) {
    return part.name.find('.') != std::string::npos;
}

/// The bone that carries a part: its own, or else that of the part which it varies or lies in.
std::string CarryingBone(const PictureSheet& sheet, const SheetPicture* part) {
    // This ends the climb: a part without a parent, or under a nameless one, hangs from the root.
    if (!part || part->name.empty()) return "root";
    if (!IsAlternative(*part)) return MainPartName(sheet, *part);
    // "eyes.closed" takes the bone of "eyes" if that part exists, and otherwise the bone of the
    // part it lies in.
    const SheetPicture* plain = sheet.Find(AttachmentKey(part->name).slot);
    return CarryingBone(sheet, plain ? plain : sheet.Find(part->parent));
}

// An empty result means that the channel belongs to slots; Names and Property both branch on that.
std::optional<BoneProperty> BonePropertyOf(Channel channel) {
    switch (channel) {
        case Channel::X: return BoneX;
        case Channel::Y: return BoneY;
        case Channel::Rotate: return BoneRotate;
        case Channel::Shear: return BoneShear;
        case Channel::ScaleX: return BoneScaleX;
        case Channel::ScaleY: return BoneScaleY;
        case Channel::Squash: return BoneSquash;
        case Channel::Reach: return BoneReach;
        default: return std::nullopt;
    }
}

}  // namespace

RigData RigReader::Read(const std::string& path) {
    RigReader reader;
    reader.rig.path = path;
    reader.ReadFiles(path);
    reader.ReadSettings();
    reader.ReadBonesAndSlots();
    reader.MakeSetupPose();
    reader.ReadSkins();
    reader.ReadClips();
    // A member is not moved by a plain return, so without the move the whole rig would be copied.
    return std::move(reader.rig);
}

void RigReader::ReadFiles(const std::string& path) {
    // Each base goes in front of the file that names it. A deque keeps references valid when it
    // grows at an end, so `file`, and the pointers taken into it later, stay good.
    const Value& file = files.emplace_front(Content::Read(path + std::string(RigData::SUFFIX)));
    file.AllowOnly(
        {"base", "sheet", "origin", "scale", "mirror", "mix", "bones", "slots", "skins", "skin", "libraries", "clips"});
    const Value* base = file.Find("base");
    if (!base) return;
    // Rigs based on each other would recurse for ever, so the count ends it: a rig may have eight
    // bases behind it, and the ninth file read fails if it names another.
    if (files.size() > MAX_BASES) base->Fail("these rigs are based on each other");
    if (!Content::Exists(base->AsText() + std::string(RigData::SUFFIX)))
        base->Fail(fmt::format("there is no rig '{}'", base->AsText()));
    ReadFiles(base->AsText());
}

std::vector<const Value*> RigReader::Sections(std::string_view key) const {
    std::vector<const Value*> sections;
    // A key left empty counts as absent, so it does not hide the value of a base.
    for (const Value& file : files)
        if (const Value* section = file.Find(key); section && !section->IsNull()) sections.push_back(section);
    return sections;
}

const Value* RigReader::Setting(std::string_view key) const {
    const std::vector<const Value*> sections = Sections(key);
    return sections.empty() ? nullptr : sections.back();
}

void RigReader::ReadSettings() {
    if (const Value* value = Setting("sheet")) sheetPath = value->AsText();
    if (const Value* value = Setting("origin")) origin = ReadPoint(*value);
    if (const Value* value = Setting("mix")) rig.mixDuration = value->AsFloat();
    // The sheet's y runs down and the object's runs up, hence the -1.
    Vec2 scale = Vec2(1, -1) / PictureSheet::UNITS_PER_WORLD_UNIT;
    if (const Value* value = Setting("scale")) scale *= ReadPositive(*value);
    if (const Value* value = Setting("mirror"); value && value->AsBool()) scale.x = -scale.x;
    // The offset cancels the origin: an origin at x = 100 maps to -100 * scale.x + 100 * scale.x =
    // 0. It has to be derived after mirroring, so that the rig flips about its origin.
    rig.sheetToObject = Affine::At(-origin * scale, 0, scale);
}

void RigReader::ReadBonesAndSlots() {
    // Must be declared before `bones`, which keeps a reference to it.
    Sheets sheets(sheetPath);
    BoneReader bones(sheets, origin);
    if (!sheetPath.empty()) {
        const PictureSheet& sheet = sheets.Sheet(sheetPath, *Setting("sheet"));
        for (const SheetPicture& part : sheet.pictures) {
            if (part.name.empty()) continue;
            // Only a part that carries itself becomes a bone. "leg-grey" and "eyes.closed" are
            // carried by others and just add to the slots.
            if (CarryingBone(sheet, &part) == part.name)
                bones.AddPart(part, CarryingBone(sheet, sheet.Find(part.parent)));
            AddSheetSlot(sheet, part);
        }
    }
    // Listed bones follow those of the sheet, so that a file can amend what the sheet gave.
    for (const Value* section : Sections("bones")) bones.AddListed(*section);
    rig.bones = bones.Finish();

    for (const Value* section : Sections("slots"))
        for (const auto& [name, value] : section->Entries()) AddListedSlot(name, value);
    // Bones are looked up only now, because a later section may still have changed a slot's bone.
    // Bending also takes a bone that starts a chain of more than one.
    for (const SlotDraft& slot : slots) {
        const int bone = rig.FindBone(slot.bone);
        if (bone == RigData::NONE) slot.source->Fail(fmt::format("there is no bone '{}'", slot.bone));
        rig.slots.push_back({slot.name, bone, slot.mayBend && rig.bones[bone].chainLength > 1});
    }
}

void RigReader::AddSheetSlot(const PictureSheet& sheet, const SheetPicture& part) {
    const AttachmentKey key(part.name);
    auto slot = std::ranges::find(slots, key.slot, &SlotDraft::name);
    // The first part of a slot creates it at the end, so slots keep the sheet's order, and it also
    // decides the bone.
    if (slot == slots.end()) slot = slots.insert(slot, {.name = key.slot, .bone = CarryingBone(sheet, &part)});
    // The first picture in sight is shown. An empty group only is if there is none, since a skin may fill it.
    if (part.hidden) return;
    // With visible parts "eyes.a" (no pixels), "eyes.b" and "eyes.c" (both with pixels), `shown`
    // becomes a, then b, and stays b because `inked` is set by then.
    if (!slot->inked && (slot->shown.empty() || Sheets::HasPixels(part))) slot->shown = key.name;
    slot->inked = slot->inked || Sheets::HasPixels(part);
}

void RigReader::AddListedSlot(const std::string& name, const Value& value) {
    auto slot = std::ranges::find(slots, name, &SlotDraft::name);
    // A slot that the sheet lacks starts with the bone and the attachment of its own name, so an
    // entry without a value needs a bone called the same.
    if (slot == slots.end()) slot = slots.insert(slot, {.name = name, .bone = name, .shown = name});
    // Kept for reporting an unknown bone once all slots are read; the last entry to touch the slot
    // is the one blamed.
    slot->source = &value;
    if (!value.IsMap()) {
        if (!value.IsNull()) slot->bone = value.AsText();
        return;
    }
    value.AllowOnly({"bone", "show", "color", "alpha", "dark", "bend", "after", "before"});
    if (const Value* bone = value.Find("bone")) slot->bone = bone->AsText();
    if (const Value* shown = value.Find("show")) slot->shown = shown->AsText() == "none" ? "" : shown->AsText();
    if (const Value* color = value.Find("color")) slot->color = ReadColor(*color);
    if (const Value* dark = value.Find("dark")) slot->dark = ReadColor(*dark);
    // Alpha is read after the colour, which replaces all four components, so an explicit alpha
    // wins.
    slot->color.a = ReadNumber(value, "alpha", slot->color.a);
    slot->mayBend = ReadFlag(value, "bend", slot->mayBend);

    const Value* after = value.Find("after");
    // If both are given, `after` wins.
    const Value* neighbour = after ? after : value.Find("before");
    if (!neighbour) return;
    // The slot is taken out before its neighbour is sought, since erasing shifts what follows.
    // From [a, b, c], c with `before: a` gives [c, a, b] and with `after: a` gives [a, c, b]. A
    // slot that names itself is no longer found, and fails.
    SlotDraft moved = std::move(*slot);
    slots.erase(slot);
    const auto place = std::ranges::find(slots, neighbour->AsText(), &SlotDraft::name);
    if (place == slots.end()) neighbour->Fail(fmt::format("there is no slot '{}' so far", neighbour->AsText()));
    slots.insert(after ? place + 1 : place, std::move(moved));
}

// Lays the pose out in three blocks: the properties of each bone, seven colour values for each
// slot, then two for each slot, the attachment shown and the slot it is above. Two bones and three
// slots make 2 * BONE_PROPERTIES + 21 + 6 values. Property returns indices into this layout, so
// the two must change together.
void RigReader::MakeSetupPose() {
    std::vector<float>& pose = rig.setupPose;
    for (size_t bone = 0; bone < rig.bones.size(); ++bone) {
        // Properties before BoneScaleX rest at 0 and those from it on at 1, so a new one must join
        // the enum on the side of its neutral value.
        pose.resize(pose.size() + BoneScaleX, 0);
        pose.resize(pose.size() + BONE_PROPERTIES - BoneScaleX, 1);
    }
    for (const SlotDraft& slot : slots)
        pose.insert(pose.end(),
                    {slot.color.r, slot.color.g, slot.color.b, slot.color.a, slot.dark.r, slot.dark.g, slot.dark.b});
    for (const SlotDraft& slot : slots)
        pose.insert(pose.end(), {static_cast<float>(rig.AttachmentId(slot.shown)), static_cast<float>(RigData::NONE)});
}

void RigReader::ReadSkins() {
    using Recipe = std::pair<std::string, std::vector<Value>>;
    // The default skin exists even if no file lists it, and starts from the rig's sheet. Entries
    // of the same name, from whichever file, add up in one recipe, with the base's first.
    std::vector<Recipe> recipes{{std::string(RigData::DEFAULT_SKIN), {}}};
    if (const Value* sheet = Setting("sheet")) recipes[0].second.push_back(*sheet);
    for (const Value* section : Sections("skins")) {
        for (const auto& [name, value] : section->Entries()) {
            auto recipe = std::ranges::find(recipes, name, &Recipe::first);
            if (recipe == recipes.end()) recipe = recipes.insert(recipe, {name, {}});
            recipe->second.push_back(value);
        }
    }
    for (Recipe& recipe : recipes) {
        // Skins are only made when this function is called, by which time the reader and its files
        // may be gone. It therefore holds copies and is handed the rig instead of pointing to this
        // one.
        rig.skins.push_back({recipe.first, [recipe, sheet = sheetPath](const RigData& data) {
                                 return ReadSkin(data, recipe.first, recipe.second, sheet);
                             }});
    }
    if (const Value* first = Setting("skin")) {
        rig.firstSkin = first->AsText();
        // This check needs the skins to be in the rig already.
        if (!rig.HasSkin(rig.firstSkin)) first->Fail(fmt::format("there is no skin '{}'", rig.firstSkin));
    }
}

void RigReader::ReadClips() {
    ClipCompiler compiler(*this);
    // Compiling waits until all files have handed over their libraries and clips.
    for (const Value& file : files) {
        if (const Value* libraries = file.Find("libraries")) compiler.AddLibraries(*libraries);
        if (const Value* clips = file.Find("clips")) compiler.AddClips(*clips);
    }
    for (ClipCompiler::Compiled& compiled : compiler.Compile()) rig.clips.push_back(std::move(compiled.clip));
}

std::vector<std::string> RigReader::Names(Channel channel) const {
    std::vector<std::string> names;
    if (BonePropertyOf(channel))
        std::ranges::transform(rig.bones, std::back_inserter(names), &Bone::name);
    else
        std::ranges::transform(rig.slots, std::back_inserter(names), &Slot::name);
    return names;
}

std::optional<int> RigReader::Property(const std::string& target, Channel channel) {
    if (const std::optional<BoneProperty> property = BonePropertyOf(channel)) {
        const int bone = rig.FindBone(target);
        if (bone == RigData::NONE) return std::nullopt;
        return rig.BoneProperties(bone) + *property;
    }
    const int slot = rig.FindSlot(target);
    if (slot == RigData::NONE) return std::nullopt;
    if (channel == Channel::Show) return rig.ShownProperty(slot);
    if (channel == Channel::Above) return rig.AboveProperty(slot);
    // The colour channels must be declared in the order of the pose, r, g, b, a and then the dark
    // r, g, b, since the offset is the distance from Red.
    if (channel < Channel::Red || channel > Channel::DarkBlue) return std::nullopt;
    return rig.SlotProperties(slot) + static_cast<size_t>(channel) - static_cast<size_t>(Channel::Red);
}

// Turns a name in a clip into the number that its channel stores: a slot's index for Above,
// otherwise an attachment's id, and NONE for "none".
float RigReader::Symbol(const std::string& target, Channel channel, const std::string& name, const Value& where,
                        bool optional) {
    if (name == "none") return RigData::NONE;
    if (channel == Channel::Above) {
        if (rig.FindSlot(name) == RigData::NONE) where.Fail(fmt::format("there is no slot '{}'", name));
        return static_cast<float>(rig.FindSlot(name));
    }
    // The slot's own name may be filled by the game, as with clothes.
    const int slot = rig.FindSlot(target);
    // The same attachment of the same slot is demanded once, so the first use is the one reported.
    const auto same = [&](const RigData::Demand& demand) { return demand.slot == slot && demand.name == name; };
    // Skins are not made yet, so whether one has the attachment cannot be told here. The demand
    // carries the failure to raise, with a copy of `where` because the files go with the reader.
    if (!optional && name != target && std::ranges::none_of(rig.demands, same)) {
        const std::string message = fmt::format("no skin of '{}' has the attachment '{}.{}'", rig.path, target, name);
        rig.demands.push_back({slot, name, [where, message] { where.Fail(message); }});
    }
    return static_cast<float>(rig.AttachmentId(name));
}

}  // namespace engine::inline rig
