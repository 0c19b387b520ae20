#pragma once

#include "engine/rig/Bone.h"
#include "engine/rig/reading/Sheets.h"

#include <deque>

namespace engine::inline rig {

/// Gathers a rig's bones from its sheet and its files, and then puts them in an order in which they can be solved.
/// Throws ContentError. What it is given must outlive it.
class BoneReader {
public:
    BoneReader(Sheets& sheets, Vec2 origin);

    void AddPart(const SheetPicture& part, std::string parent);
    /// Adds or amends the bones of a `bones` map.
    void AddListed(const Value& map);

    std::vector<Bone> Finish();

private:
    struct Draft {
        Bone bone;
        std::string parent = "root";
        const SheetPicture* part = nullptr;
        const Value* source = nullptr;
        const Value* chain = nullptr;
        const Value* reach = nullptr;
        const Value* knee = nullptr;
        std::vector<Bone> links;  ///< The bone and the rest of its chain.
        bool placing = false;
        bool placed = false;
    };

    Draft* Find(std::string_view name);
    void Amend(Draft& draft, const Value& value);
    void ReadPivot(Draft& draft, const Value& at);
    static std::vector<Vec2> ChainPoints(const Draft& draft);
    static void MakeLinks(Draft& draft);
    void MakeReachTarget(const Draft& draft);
    int Place(std::string_view name, const Value* where);

    Sheets& sheets;
    std::deque<Draft> drafts;
    std::vector<Bone> bones;
};

}  // namespace engine::inline rig
