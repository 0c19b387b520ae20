#include "engine/rig/BentMesh.h"

#include <algorithm>

namespace engine::inline rig {
namespace {

constexpr float CELLS_PER_BONE = 3.5f;
constexpr int MAX_CELLS = 10;
/// How far to each side of a joint the bend is spread, as a share of the shorter bone.
constexpr float JOINT_SPREAD = 0.6f;

/// How far along the chain a point lies, in bones. Each joint hands over smoothly across the line that halves it.
float PlaceOnChain(Vec2 point, std::span<const Bone> chain) {
    float place = 0, passed = 1;
    for (size_t joint = 1; joint < chain.size(); ++joint) {
        const Vec2 before = chain[joint].pivot - chain[joint - 1].pivot, after = chain[joint].tip - chain[joint].pivot;
        const Vec2 onward = glm::normalize(glm::normalize(before) * 1.001f + glm::normalize(after));
        const float spread = JOINT_SPREAD * std::min(glm::length(before), glm::length(after));
        passed *= glm::smoothstep(-spread, spread, glm::dot(point - chain[joint].pivot, onward));
        place += passed;
    }
    return place;
}

}  // namespace

BentMesh::BentMesh(const Rect& ink, const Affine& placement, std::span<const Bone> chain)
    : boneAreas(chain.size(), Rect::Nothing()) {
    float chainLength = 0;
    for (const Bone& bone : chain) chainLength += glm::distance(bone.pivot, bone.tip);
    const float cell = chainLength / (CELLS_PER_BONE * static_cast<float>(chain.size()));
    const auto cellsAlong = [&](Vec2 side) {
        return std::clamp(static_cast<int>(glm::length(side) / cell), 1, MAX_CELLS);
    };
    const int columns = cellsAlong(placement.x * (ink.max.x - ink.min.x));
    const int rows = cellsAlong(placement.y * (ink.max.y - ink.min.y));

    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const Vec2 position = placement * glm::mix(ink.min, ink.max, uv);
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
    MeshVertex* vertex = buffer.data();
    for (const Point& point : points) {
        const Vec2 own = chain[point.bone] * point.position, next = chain[point.bone + 1] * point.position;
        vertex->position = own + (next - own) * point.share;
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
