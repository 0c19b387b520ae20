#include "engine/rig/BoneSolver.h"

#include <algorithm>
#include <cmath>

namespace engine::inline rig {
namespace {

/// After a longer gap than this nobody remembers how the springs were swinging.
constexpr float LONGEST_SPRING_GAP = 0.25f;
constexpr float LONGEST_SPRING_STEP = 1 / 59.f;
/// The share of a shortfall that a reaching chain takes up by shrinking. A straight joint would snap without it.
constexpr float REACH_SOFTNESS = 0.35f;

float TurnBetween(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

/// `linear`, moved so that it takes `from` to `to`.
Affine Taking(Affine linear, Vec2 from, Vec2 to) {
    linear.origin = to - linear.Direction(from);
    return linear;
}

Affine Mix(const Affine& a, const Affine& b, float t) {
    return {glm::mix(a.x, b.x, t), glm::mix(a.y, b.y, t), glm::mix(a.origin, b.origin, t)};
}

/// A bone's transform within its parent, in parts that reaching can still adjust.
struct LocalPose {
    Vec2 pivot, position, scale;
    float rotation, shear;

    LocalPose(const Bone& bone, const float* pose)
        : pivot(bone.pivot),
          position(bone.pivot + bone.setupOffset + Vec2(pose[BoneX], pose[BoneY])),
          scale(bone.setupScale.x * pose[BoneScaleX] / std::max(pose[BoneSquash], 0.05f),
                bone.setupScale.y * pose[BoneScaleY] * pose[BoneSquash]),
          rotation(bone.setupRotation + pose[BoneRotate]),
          shear(pose[BoneShear]) {}

    Affine Transform() const {
        Affine linear = Affine::At({0, 0}, rotation, scale);
        if (shear != 0) linear.y -= Affine::At({0, 0}, rotation).x * (std::tan(glm::radians(shear)) * scale.y);
        return Taking(linear, pivot, position);
    }
};

/// How the first two bones of a chain must turn, and the whole stretch, for its end to lie at `aim` from its pivot.
struct Reach {
    float first = 0, second = 0;
    Affine stretch;
};

Reach SolveReach(const Bone* chain, Vec2 aim, float weight) {
    const Vec2 upper = chain[0].tip - chain[0].pivot;
    const Vec2 lower = chain->chainLength > 1 ? chain[1].tip - chain[1].pivot : Vec2(0, 0);
    const float a = glm::length(upper), b = glm::length(lower), distance = glm::length(aim);
    if (distance < 1e-3f) return {};

    Reach reach;
    float factor = distance / a;
    Vec2 span = upper;
    if (b > 0) {
        const float drawn = glm::length(upper + lower);
        factor =
            distance < drawn ? std::lerp(1.f, distance / drawn, REACH_SOFTNESS) : std::max(distance / (a + b), 1.f);
        const float length = distance / factor;
        const float bend = std::acos(std::clamp((length * length - a * a - b * b) / (2 * a * b), -1.f, 1.f));
        reach.second = glm::degrees(bend) * chain->bendDirection - TurnBetween(upper, lower);
        span += Affine::At({0, 0}, reach.second).Direction(lower);
    }
    reach.first = TurnBetween(span, aim);

    const Vec2 axis = aim / distance;
    const Vec2 extra = axis * ((factor - 1) * weight);
    reach.stretch = {Vec2(1, 0) + extra * axis.x, Vec2(0, 1) + extra * axis.y, {0, 0}};
    return reach;
}

/// Poses the whole chain that starts at `first`.
void ReachWithChain(std::span<const Bone> bones, size_t first, const float* pose, std::span<Affine> transforms) {
    const Bone* chain = &bones[first];
    const Affine& parent = transforms[chain->parent];
    const Affine& target = transforms[chain->reachTarget];
    const float weight = std::min(pose[BoneReach], 1.f);

    LocalPose upper(chain[0], pose);
    const Vec2 goal = parent.Inverse() * (target * bones[chain->reachTarget].pivot);
    const Reach reach = SolveReach(chain, goal - upper.position, weight);
    upper.rotation = std::lerp(upper.rotation, reach.first, weight);
    transforms[first] = parent * Taking(reach.stretch, upper.position, upper.position) * upper.Transform();
    if (chain->chainLength < 2) return;

    LocalPose lower(chain[1], pose + BONE_PROPERTIES);
    lower.rotation = std::lerp(lower.rotation, reach.second, weight);
    transforms[first + 1] = transforms[first] * lower.Transform();
    if (chain->chainLength < 3) return;

    // A third bone is a foot: it lies as its target does.
    const Affine foot = LocalPose(chain[2], pose + 2 * BONE_PROPERTIES).Transform();
    const Affine planted = Taking(target, chain[2].pivot, transforms[first + 1] * chain[2].pivot);
    transforms[first + 2] = Mix(transforms[first + 1], planted, weight) * foot;
}

}  // namespace

void BoneSolver::Solve(std::span<const Bone> bones, std::span<const float> pose, float seconds, Vec2 carried,
                       const Affine& upright) {
    const bool atRest = springs.size() != bones.size() || seconds > LONGEST_SPRING_GAP;
    transforms.resize(bones.size());
    springs.resize(bones.size());
    const int steps = static_cast<int>(std::ceil(std::min(seconds, LONGEST_SPRING_GAP) / LONGEST_SPRING_STEP));

    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const float* own = &pose[i * BONE_PROPERTIES];
        if (bone.reachTarget != Bone::NONE && own[BoneReach] > 0) {
            ReachWithChain(bones, i, own, transforms);
            i += static_cast<size_t>(bone.chainLength) - 1;
            continue;
        }
        const Affine local = LocalPose(bone, own).Transform();
        Affine& transform = transforms[i] = bone.parent == Bone::NONE ? local : transforms[bone.parent] * local;
        if (bone.level) {
            // Carried and stretched by the bones above it, but turned only by its own pose. Above it, a negative
            // scale turns the picture round, across, as a mirror does: it does not stand it on its head.
            Vec2 across{1, 0};
            if (bone.parent != Bone::NONE) {
                const Affine& above = transforms[bone.parent];
                across = above.x * Sign(above.Determinant());
            }
            const Affine linear{transform.x, transform.y, {0, 0}};
            const float turn = glm::degrees(std::atan2(across.y, across.x));
            transform = Taking(upright * Affine::At({0, 0}, -turn) * linear, bone.pivot, transform * bone.pivot);
        }
        if (!bone.spring) continue;

        // A weight hangs on a spring from where the clips put the tip, and the bone turns to point at it.
        Spring& spring = springs[i];
        const Vec2 pivot = transform * bone.pivot, tip = transform * bone.tip;
        if (atRest) {
            spring = {tip};
            continue;
        }
        const float pace = 2 * PI * bone.spring->frequency;
        spring.tip -= carried;
        for (int step = 0; step < steps; ++step) {
            const float h = seconds / static_cast<float>(steps);
            spring.velocity += (tip - spring.tip) * (pace * pace * h);
            spring.velocity /= 1 + 2 * bone.spring->damping * pace * h;
            spring.tip += spring.velocity * h;
        }
        const float leash = 0.8f * glm::distance(pivot, tip), lag = glm::distance(spring.tip, tip);
        if (lag > leash) {
            spring.tip = tip + (spring.tip - tip) * (leash / lag);
            spring.velocity *= leash / lag;
        }
        const float swing = TurnBetween(tip - pivot, spring.tip - pivot) * bone.spring->amount / bone.spring->limit;
        const float turn = bone.spring->limit * swing / std::sqrt(1 + swing * swing);
        transform = Taking(Affine::At({0, 0}, turn), pivot, pivot) * transform;
    }
}

}  // namespace engine::inline rig
