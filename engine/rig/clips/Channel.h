#pragma once

#include "engine/rig/clips/Clip.h"

#include <string_view>

namespace engine::inline rig {

/// One number that a clip can key on a target.
enum class Channel : std::uint8_t {
    X,
    Y,
    Z,
    Rotate,
    Shear,
    ScaleX,
    ScaleY,
    Squash,
    Reach,
    Red,
    Green,
    Blue,
    Alpha,
    DarkRed,
    DarkGreen,
    DarkBlue,
    Show,
    Above,
    Artwork,
    Active,
};

constexpr Blend BlendOf(Channel channel) {
    return channel < Channel::Reach ? Blend::Add : channel < Channel::Show ? Blend::Replace : Blend::Switch;
}

/// The value that changes nothing.
constexpr float NeutralOf(Channel channel) {
    return channel >= Channel::ScaleX && channel <= Channel::Alpha ? 1 : 0;
}

/// A channel as clips write it, which may stand for several.
struct ChannelSyntax {
    enum class Values { Number, Pair, Color, Name };

    std::string_view name;
    Values values;
    int count;
    std::array<Channel, 3> channels;

    std::span<const Channel> Channels() const { return {channels.data(), static_cast<size_t>(count)}; }

    /// Null for an unknown name.
    static const ChannelSyntax* Find(std::string_view name);
};

}  // namespace engine::inline rig
