/*
 * Looks up the parts of a rig by name and does the arithmetic on its flat poses. The finders take
 * the first of equal names. Skins are read on first demand and attachment names numbered as they
 * turn up, both from const methods through mutable members.
 */
#include "engine/rig/RigData.h"

#include "engine/rig/reading/RigReader.h"

#include <algorithm>

namespace engine::inline rig {
namespace {

template <typename T>
int IndexOfName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? RigData::NONE : static_cast<int>(found - items.begin());
}

}  // namespace

RigData RigData::Load(const std::string& path) {
    return RigReader::Read(path);
}

int RigData::FindBone(std::string_view name) const {
    return IndexOfName(bones, name);
}

int RigData::FindSlot(std::string_view name) const {
    return IndexOfName(slots, name);
}

std::shared_ptr<const Clip> RigData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : *found;
}

SkinPtr RigData::FindSkin(std::string_view name) const {
    const int index = IndexOfName(skins, name);
    if (index == NONE) return nullptr;
    const LazySkin& entry = skins[index];
    // If reading throws, the entry stays empty and the next call tries again. Once read, the same
    // Skin goes to all who ask, so an edit to it reaches every skeleton that wears it.
    if (!entry.skin) entry.skin = std::make_shared<Skin>(entry.read(*this));
    return entry.skin;
}

bool RigData::HasSkin(std::string_view name) const {
    return IndexOfName(skins, name) != NONE;
}

std::vector<std::string> RigData::SkinNames() const {
    std::vector<std::string> names;
    names.reserve(skins.size());
    for (const LazySkin& entry : skins) names.push_back(entry.name);
    return names;
}

void RigData::Check() const {
    // Fills every `entry.skin`, which the search below dereferences without a test.
    for (const LazySkin& entry : skins) FindSkin(entry.name);
    for (const Demand& demand : demands) {
        const auto supplies = [&](const LazySkin& entry) {
            return entry.skin->Find(demand.slot, demand.name) != nullptr;
        };
        if (std::ranges::none_of(skins, supplies)) demand.fail();
    }
}

void RigData::BlendPose(std::span<float> pose, std::span<const float> goal, float t) const {
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        // Blend the short way round: a clip that ends on a full turn must not unwind it.
        const size_t angle = bone * BONE_PROPERTIES + BoneRotate;
        const float gap = goal[angle] - pose[angle];
        // From 10 to a goal of 350 the gap is 340, so the pose becomes 370 and blends down 20
        // degrees instead of up 340.
        if (std::abs(gap) > 180) pose[angle] += 360 * std::round(gap / 360);
    }
    // Colours end here. What follows are ids and slot numbers, copied whole, since halfway between
    // ids 2 and 4 lies an unrelated attachment.
    const size_t firstSwitch = ShownProperty(0);
    for (size_t i = 0; i < firstSwitch; ++i) pose[i] += (goal[i] - pose[i]) * t;
    std::ranges::copy(goal.subspan(firstSwitch), pose.subspan(firstSwitch).begin());
}

int RigData::AttachmentId(std::string_view name) const {
    if (name.empty()) return NONE;
    const auto index = static_cast<size_t>(std::ranges::find(attachmentNames, name) - attachmentNames.begin());
    // Appended, so that the ids already held in poses keep their meaning.
    if (index == attachmentNames.size()) attachmentNames.emplace_back(name);
    return static_cast<int>(index);
}

std::string_view RigData::AttachmentName(int id) const {
    return id == NONE ? std::string_view() : std::string_view(attachmentNames[id]);
}

}  // namespace engine::inline rig
