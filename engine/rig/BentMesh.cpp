#include "engine/rig/BentMesh.h"

#include <algorithm>

namespace engine::inline rig {
namespace {

constexpr float CELLS_PER_JOINT = 8;
constexpr float MAX_CELLS = 64;
constexpr float CREASE_CELLS_ACROSS = 6, MAX_CREASED_CELLS = 160;
/// How far to each side of a joint the bend is spread, as a share of the shorter bone.
constexpr float JOINT_SPREAD = 0.75f;

/// Across the line that halves a joint, from the bone before it to the bone after it.
Vec2 Onward(Vec2 before, Vec2 after) {
    const Vec2 sum = glm::normalize(before) * 1.001f + glm::normalize(after);
    const float length = glm::length(sum);
    return length < 1e-4f ? Vec2(0) : sum / length;
}

/// How far along the chain a point lies, in bones. Each joint hands over smoothly across the line that halves it.
float PlaceOnChain(Vec2 point, std::span<const Bone> chain) {
    float place = 0, passed = 1;
    for (size_t joint = 1; joint < chain.size(); ++joint) {
        const Vec2 before = chain[joint].pivot - chain[joint - 1].pivot, after = chain[joint].tip - chain[joint].pivot;
        const float spread = JOINT_SPREAD * std::min(glm::length(before), glm::length(after));
        passed *= glm::smoothstep(-spread, spread, glm::dot(point - chain[joint].pivot, Onward(before, after)));
        place += passed;
    }
    return place;
}

/// Moves `position` back onto the line that halves a bent joint when it has crossed to the wrong side of it. On the
/// inside of a sharp bend the two bones' parts of the picture would otherwise fold over each other, and the outline
/// of one would show in ragged pieces over the other; this way they meet in a clean crease.
Vec2 KeepToSide(Vec2 position, Vec2 joint, Vec2 onward, float side) {
    const float beyond = glm::dot(position - joint, onward) * side;
    return beyond < 0 ? position - onward * (beyond * side) : position;
}

/// Columns and rows: many along a side that runs over joints, and few along one that does not. A limb that creases
/// is also cut finely across where it is drawn in full detail: its crease runs slantwise over the cells, and shows
/// straight only where they are small.
glm::ivec2 GridSize(const std::function<float(Vec2 uv)>& placeAt, float detail, bool creases) {
    Vec2 joints(0);
    for (const float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        const Vec2 crossed(placeAt({1, t}) - placeAt({0, t}), placeAt({t, 1}) - placeAt({t, 0}));
        joints = glm::max(joints, glm::abs(crossed));
    }
    const bool fine = creases && detail >= 1;
    const Vec2 wanted = glm::max(joints * CELLS_PER_JOINT, Vec2(fine ? CREASE_CELLS_ACROSS : 2));
    const float most = fine ? MAX_CREASED_CELLS : MAX_CELLS;
    return glm::max(glm::round(wanted * detail * std::min(1.f, std::sqrt(most / (wanted.x * wanted.y)))), Vec2(1));
}

}  // namespace

BentMesh::BentMesh(const Rect& ink, const Affine& placement, std::span<const Bone> chain, float detail)
    : creases(chain.front().reachTarget != Bone::NONE), boneAreas(chain.size(), Rect::Nothing()) {
    for (size_t joint = 1; joint < chain.size(); ++joint)
        joints.push_back(
            {chain[joint].pivot, chain[joint].pivot - chain[joint - 1].pivot, chain[joint].tip - chain[joint].pivot});
    const auto onSheet = [&](Vec2 uv) { return placement * glm::mix(ink.min, ink.max, uv); };
    const glm::ivec2 cells = GridSize([&](Vec2 uv) { return PlaceOnChain(onSheet(uv), chain); }, detail, creases);
    const int columns = cells.x, rows = cells.y;

    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const Vec2 position = onSheet(uv);
            const float place = PlaceOnChain(position, chain);
            const int bone = std::min(static_cast<int>(place), static_cast<int>(chain.size()) - 2);
            const float share = place - static_cast<float>(bone);
            points.push_back({position, uv, bone, share});
            if (share < 1) boneAreas[bone].Include(position);
            if (share > 0) boneAreas[bone + 1].Include(position);
            if (row == rows || column == columns) continue;

            const int corner = row * (columns + 1) + column, above = corner + columns + 1;
            for (const int index : {corner, corner + 1, above, above, corner + 1, above + 1})
                indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
}

std::span<const MeshVertex> BentMesh::Deform(std::span<const Affine> chain, std::vector<MeshVertex>& buffer) const {
    if (buffer.size() < points.size()) buffer.resize(points.size());

    std::array<Vec2, Bone::MAX_CHAIN> pivots, onwards;
    std::array<float, Bone::MAX_CHAIN> pinches{};
    for (size_t bone = 0; bone < joints.size(); ++bone) {
        pivots[bone] = chain[bone + 1] * joints[bone].pivot;
        onwards[bone] =
            Onward(chain[bone].Direction(joints[bone].before), chain[bone + 1].Direction(joints[bone].after));
        const float cosine = glm::dot(Normalized(chain[bone].x), Normalized(chain[bone + 1].x));
        pinches[bone] = 2 * (1 - std::max(cosine, 0.f));
    }

    MeshVertex* vertex = buffer.data();
    for (const Point& point : points) {
        Vec2 position = chain[point.bone] * point.position;
        if (point.share > 0) {
            // A straight blend cuts the corner and would thin the limb; push it back out onto the arc about the joint.
            position += (chain[point.bone + 1] * point.position - position) * point.share;
            const float swell = 1 / std::sqrt(1 - point.share * (1 - point.share) * pinches[point.bone]);
            position += (position - pivots[point.bone]) * (swell - 1);
        }
        const size_t bone = point.bone;
        if (creases && bone < joints.size())
            position = KeepToSide(position, pivots[bone], onwards[bone], point.share < 0.5f ? -1 : 1);
        if (creases && bone > 0) position = KeepToSide(position, pivots[bone - 1], onwards[bone - 1], 1);
        vertex->position = position;
        vertex->uv = point.uv;
        ++vertex;
    }
    return {buffer.data(), points.size()};
}

Rect BentMesh::Bounds(std::span<const Affine> chain) const {
    Rect bounds = Rect::Nothing();
    for (size_t bone = 0; bone < boneAreas.size(); ++bone)
        if (!boneAreas[bone].IsEmpty()) bounds = bounds.Union(chain[bone] * boneAreas[bone]);
    return bounds;
}

}  // namespace engine::inline rig
