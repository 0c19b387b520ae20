#pragma once

#include "engine/core/Object.h"
#include "engine/render/Picture.h"
#include "engine/rig/clips/ClipCompiler.h"

#include <bitset>

namespace engine::inline rig {

/// The objects that an animator's clips key, and what each was like before a clip took hold of it.
class AnimatedObjects final : public ClipTargets {
public:
    explicit AnimatedObjects(Object& root) : root(root) {}

    /// Lets `clip` (or none) take over: puts back what is held and it does not key, and notes what it newly keys.
    void HandTo(const Clip* clip);
    /// `clip` must be the one that was last handed to.
    void Pose(const Clip& clip, float time);

    std::vector<std::string> Names(Channel channel) const override;
    std::optional<int> Property(const std::string& target, Channel channel) override;
    float Symbol(const std::string& target, Channel channel, const std::string& name, const Value& where,
                 bool optional) override;

private:
    static constexpr int CHANNELS = static_cast<int>(Channel::Active) + 1;
    using Values = std::array<float, CHANNELS>;
    using Mask = std::bitset<CHANNELS>;

    struct Target {
        Handle<Object> object;
        Mask held;
        Values rest{};
        Values values{};
    };

    static bool Has(const Object& object, Channel channel);
    Values Read(const Object& object);
    void Write(Object& object, const Values& values, Mask mask) const;
    float PictureNumber(const Picture& picture);

    Object& root;
    std::vector<Target> targets;
    std::vector<Picture> pictures;
};

}  // namespace engine::inline rig
