#pragma once

#include "engine/core/Color.h"
#include "engine/rig/Bone.h"
#include "engine/rig/Skin.h"
#include "engine/rig/clips/Clip.h"

#include <functional>
#include <map>

namespace engine::inline rig {

struct Slot {
    std::string name;
    int bone = 0;
    /// Whether its pictures bend along the chain that `bone` begins.
    bool bends = false;
};

/// The numbers that colour one slot, in the order in which a pose holds them.
enum SlotProperty {
    SlotRed,
    SlotGreen,
    SlotBlue,
    SlotAlpha,
    SlotDarkRed,
    SlotDarkGreen,
    SlotDarkBlue,
    SLOT_PROPERTIES
};

/// What a `.rig.yaml` file defines, shared by every skeleton that is made from it (see docs/content/rigs.md).
///
/// A *pose* is a flat list of numbers: the properties of each bone, the colours of each slot, and then, for each slot,
/// the attachment name that it shows and the slot that it is drawn above.
class RigData {
public:
    static constexpr int NONE = -1;
    static constexpr std::string_view SUFFIX = ".rig.yaml";
    static constexpr std::string_view DEFAULT_SKIN = "default";

    /// Throws ContentError.
    static RigData Load(const std::string& path);

    /// These give NONE for an unknown name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    /// Null for an unknown name.
    std::shared_ptr<const Clip> FindClip(std::string_view name) const;
    /// Null for an unknown name. The rig's own skin, not a copy. Its sheets are first read now, so this may throw
    /// ContentError for a rig that has not passed `Check`.
    SkinPtr FindSkin(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    /// In the order of the file.
    std::vector<std::string> SkinNames() const;

    /// Reads every skin, and throws ContentError if one is faulty or a clip shows an attachment that none has.
    void Check() const;

    size_t BoneProperties(int bone) const { return static_cast<size_t>(bone) * BONE_PROPERTIES; }
    size_t SlotProperties(int slot) const {
        return bones.size() * BONE_PROPERTIES + static_cast<size_t>(slot) * SLOT_PROPERTIES;
    }
    size_t ShownProperty(int slot) const {
        return SlotProperties(static_cast<int>(slots.size())) + static_cast<size_t>(slot) * 2;
    }
    size_t AboveProperty(int slot) const { return ShownProperty(slot) + 1; }

    /// Moves `pose` the share `t` of the way to `goal`. What cannot blend switches at once.
    void BlendPose(std::span<float> pose, std::span<const float> goal, float t) const;

    /// The number that stands for an attachment name in poses. The empty name is NONE.
    int AttachmentId(std::string_view name) const;
    std::string_view AttachmentName(int id) const;

    std::string path;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<float> setupPose;
    std::vector<std::shared_ptr<const Clip>> clips;
    /// From the sheet to world units about the rig's object.
    Affine sheetToObject;
    float mixDuration = 0.15f;
    std::string firstSkin;

private:
    friend class RigReader;

    struct LazySkin {
        std::string name;
        std::function<Skin(const RigData&)> read;
        mutable SkinPtr skin;
    };
    /// An attachment that a clip shows, and how to report that no skin has it.
    struct Demand {
        int slot = 0;
        std::string name;
        std::function<void()> fail;
    };

    std::vector<LazySkin> skins;
    std::vector<Demand> demands;
    mutable std::vector<std::string> attachmentNames;
};

}  // namespace engine::inline rig
