/*
 * Lets clips animate the objects below a root and gives the objects back as they were. Property
 * turns a path and a channel into one number, which the clip's channels carry. HandTo then takes
 * hold of the channels that a clip keys, saving their values at rest, and restores those that it
 * no longer keys. Pose works out values from that rest and writes the held channels, so HandTo
 * must come before Pose for the same clip.
 */
#include "engine/rig/AnimatedObjects.h"

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/UIImage.h"

namespace engine::inline rig {
namespace {

using enum Channel;

constexpr size_t Index(Channel channel) {
    return static_cast<size_t>(channel);
}

// A Sprite wins over a UIImage if an object has both; null if it has neither.
Picture* PictureOf(const Object& object) {
    if (auto* sprite = object.GetComponent<Sprite>()) return &sprite->picture;
    auto* image = object.GetComponent<UIImage>();
    return image ? &image->picture : nullptr;
}

// Lists parents before their children, as in body and then body/arm. Objects that are not wanted
// are still searched, since something below them may be.
void CollectPaths(const Object& parent, const std::string& prefix, const std::function<bool(const Object&)>& wanted,
                  std::vector<std::string>& paths) {
    for (const Object* child : parent.Children()) {
        if (wanted(*child)) paths.push_back(prefix + child->Name());
        CollectPaths(*child, prefix + child->Name() + "/", wanted, paths);
    }
}

}  // namespace

// The range tests rely on the order in which Channel is declared. Place, scale and activity belong
// to every object, while colours and artwork need a component.
bool AnimatedObjects::Has(const Object& object, Channel channel) {
    if (channel >= Red && channel <= Alpha) return object.GetComponent<ITinted>();
    if (channel == Artwork) return PictureOf(object);
    return (channel <= Squash && channel != Shear) || channel == Active;
}

std::vector<std::string> AnimatedObjects::Names(Channel channel) const {
    std::vector<std::string> paths;
    CollectPaths(root, "", [&](const Object& object) { return Has(object, channel); }, paths);
    return paths;
}

// An empty path means the root. The number is the target's index times CHANNELS plus the channel,
// which HandTo and Pose take apart again by division and remainder. New targets go at the end, so
// numbers given out earlier stay valid.
std::optional<int> AnimatedObjects::Property(const std::string& path, Channel channel) {
    Object* object = path.empty() ? &root : root.FindChild(path);
    if (!object || !Has(*object, channel)) return std::nullopt;
    auto target = std::ranges::find_if(targets, [&](const Target& known) { return known.object.Get() == object; });
    if (target == targets.end()) target = targets.insert(target, {object});
    return static_cast<int>(target - targets.begin()) * CHANNELS + static_cast<int>(channel);
}

// Turns a word in a clip into a number: true and false into 1 and 0, a picture's name into its
// index in pictures.
float AnimatedObjects::Symbol(const std::string&, Channel channel, const std::string& name, const Value& where, bool) {
    if (channel == Active) {
        if (name != "true" && name != "false") where.Fail(fmt::format("expected true or false, not '{}'", name));
        return name == "true";
    }
    try {
        return PictureNumber(name == "none" ? Picture() : Picture::Load(name));
    } catch (const std::exception& error) {
        where.Fail(error.what());
    }
}

// Equal pictures share a number. Pictures are only ever added at the end, so Write can still look
// up a number that was given out long ago.
float AnimatedObjects::PictureNumber(const Picture& picture) {
    const auto index = static_cast<size_t>(std::ranges::find(pictures, picture) - pictures.begin());
    if (index == pictures.size()) pictures.push_back(picture);
    return static_cast<float>(index);
}

// Null lets go of everything.
void AnimatedObjects::HandTo(const Clip* clip) {
    for (size_t index = 0; index < targets.size(); ++index) {
        Target& target = targets[index];
        // A target whose object is gone keeps its slot, because removing it would shift the
        // numbers of those after it.
        if (!target.object) continue;
        Mask keyed;
        for (const ClipChannel& channel : clip ? std::span(clip->channels) : std::span<const ClipChannel>())
            if (static_cast<size_t>(channel.property / CHANNELS) == index) keyed.set(channel.property % CHANNELS);
        // Write applies a squash only along with a scale channel, and both scales change with it,
        // so both must be saved and restored too.
        if (keyed[Index(Squash)]) keyed.set(Index(ScaleX)).set(Index(ScaleY));

        // Only newly keyed channels are read. One that was held already shows the last clip's
        // pose, and reading it would lose the true rest.
        const Mask taken = keyed & ~target.held, released = target.held & ~keyed;
        target.held = keyed;
        if (taken.any()) {
            const Values now = Read(*target.object);
            for (size_t channel = 0; channel < CHANNELS; ++channel)
                if (taken[channel]) target.rest[channel] = now[channel];
        }
        Write(*target.object, target.rest, released);
    }
}

void AnimatedObjects::Pose(const Clip& clip, float time) {
    // Starting from rest each time keeps relative channels from piling up from one frame to the
    // next.
    for (Target& target : targets) target.values = target.rest;
    for (const ClipChannel& channel : clip.channels) {
        const std::optional<float> keyed = channel.At(time);
        if (!keyed) continue;
        float& value = targets[channel.property / CHANNELS].values[channel.property % CHANNELS];
        // With 2 at rest and 0.5 keyed, an absolute channel gives 0.5, a relative one with neutral
        // 0 gives 2.5, and one with another neutral multiplies to 1.
        if (!channel.relative)
            value = *keyed;
        else if (channel.neutral == 0)
            value += *keyed;
        else
            value *= *keyed;
    }
    // Written once all channels are worked out, because a position, scale or colour is set as a
    // whole.
    for (const Target& target : targets)
        if (target.object) Write(*target.object, target.values, target.held);
}

AnimatedObjects::Values AnimatedObjects::Read(const Object& object) {
    Values values{};
    // Fills consecutive channels from the first one on, so each list must match the order of the
    // enum. Channels that the object lacks stay zero.
    const auto put = [&](Channel first, std::initializer_list<float> list) {
        std::ranges::copy(list, &values[Index(first)]);
    };
    const Vec3 position = object.LocalPosition(), scale = object.LocalScale();
    put(X, {position.x, position.y, position.z, object.LocalAngles().z});
    put(ScaleX, {scale.x, scale.y, 1});
    put(Active, {object.IsActiveSelf() ? 1.f : 0.f});
    if (const auto* tinted = object.GetComponent<ITinted>()) {
        const Color color = tinted->GetColor();
        put(Red, {color.r, color.g, color.b, color.a});
    }
    if (const Picture* picture = PictureOf(object)) put(Artwork, {PictureNumber(*picture)});
    return values;
}

// A part outside the mask is filled in from the object's present state, so animating X alone
// leaves Y and Z to whoever else moves the object.
void AnimatedObjects::Write(Object& object, const Values& values, Mask mask) const {
    const auto has = [&](auto... channels) { return (mask[Index(channels)] || ...); };
    const auto get = [&](Channel channel, float otherwise) {
        return has(channel) ? values[Index(channel)] : otherwise;
    };

    if (has(X, Y, Z)) {
        const Vec3 now = object.LocalPosition();
        object.SetLocalPosition({get(X, now.x), get(Y, now.y), get(Z, now.z)});
    }
    if (has(Rotate)) object.SetLocalAngles({Vec2(object.LocalAngles()), values[Index(Rotate)]});
    if (has(ScaleX, ScaleY)) {
        const Vec3 now = object.LocalScale();
        // A squash of 0.5 turns a scale of 1 by 1 into 2 by 0.5. The floor prevents division by
        // zero and limits the widening to 20 times.
        const float squash = std::max(get(Squash, 1), 0.05f);
        object.SetLocalScale({get(ScaleX, now.x) / squash, get(ScaleY, now.y) * squash, now.z});
    }
    if (auto* tinted = has(Red, Alpha) ? object.GetComponent<ITinted>() : nullptr) {
        const Color now = tinted->GetColor();
        tinted->SetColor({get(Red, now.r), get(Green, now.g), get(Blue, now.b), get(Alpha, now.a)});
    }
    if (Picture* picture = has(Artwork) ? PictureOf(object) : nullptr)
        *picture = pictures[static_cast<size_t>(values[Index(Artwork)])];
    if (has(Active)) object.SetActive(values[Index(Active)] != 0);
}

}  // namespace engine::inline rig
