#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine::inline rig {

/// The numbers that pose one bone, in the order in which a pose holds them. All are relative to the setup pose.
enum BoneProperty {
    BoneX,
    BoneY,
    BoneRotate,
    BoneShear,
    BoneScaleX,
    BoneScaleY,
    BoneSquash,
    BoneReach,
    BONE_PROPERTIES
};

struct BoneSpring {
    float frequency = 3;
    float damping = 0.4f;
    float amount = 1;
    float limit = 25;  ///< Degrees.
};

/// A bone as the rig defines it. Points are on the rig's sheet, where y runs down.
struct Bone {
    static constexpr int NONE = -1;
    static constexpr int MAX_CHAIN = 6;

    std::string name;
    int parent = NONE;
    Vec2 pivot{0, 0};
    Vec2 tip{0, 0};

    Vec2 setupOffset{0, 0};
    float setupRotation = 0;
    Vec2 setupScale{1, 1};

    /// How many bones, from this one on, form its chain. They follow it directly in the rig's list.
    int chainLength = 1;
    /// The bone on which the chain keeps its end.
    int reachTarget = NONE;
    /// 1 if the joint of a reaching chain bends clockwise, else -1.
    float bendDirection = 1;
    std::optional<BoneSpring> spring;
    /// It stays upright on screen however the bones above it and the object turn, as a face printed level would.
    bool level = false;
};

}  // namespace engine::inline rig
