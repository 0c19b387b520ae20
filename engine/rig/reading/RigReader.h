#pragma once

#include "engine/rig/RigData.h"
#include "engine/rig/clips/ClipCompiler.h"
#include "engine/rig/reading/Sheets.h"

namespace engine::inline rig {

/// Reads a `.rig.yaml` file, and the files that it is based on. Throws ContentError.
class RigReader final : private ClipTargets {
public:
    static RigData Read(const std::string& path);

private:
    struct SlotDraft {
        std::string name;
        std::string bone;
        std::string shown;
        Color color{1, 1, 1, 1};
        Color dark{0, 0, 0, 1};
        bool mayBend = true;
        bool inked = false;
        const Value* source = nullptr;
    };

    RigReader() = default;

    void ReadFiles(const std::string& path);
    /// The value of a top-level key in the last file that has it.
    const Value* Setting(std::string_view key) const;
    /// The values of a top-level key, from the base on.
    std::vector<const Value*> Sections(std::string_view key) const;

    void ReadSettings();
    void ReadBonesAndSlots();
    void AddSheetSlot(const PictureSheet& sheet, const SheetPicture& part);
    void AddListedSlot(const std::string& name, const Value& value);
    void MakeSetupPose();
    void ReadSkins();
    void ReadClips();

    std::vector<std::string> Names(Channel channel) const override;
    std::optional<int> Property(const std::string& target, Channel channel) override;
    float Symbol(const std::string& target, Channel channel, const std::string& name, const Value& where,
                 bool optional) override;

    RigData rig;
    std::deque<Value> files;  ///< The base first.
    std::string sheetPath;
    Vec2 origin{0, 0};
    std::vector<SlotDraft> slots;
};

}  // namespace engine::inline rig
