#pragma once

#include "engine/content/Value.h"
#include "engine/rig/clips/Channel.h"

namespace engine::inline rig {

/// What one line of a clip does to one channel.
struct ChannelKeys {
    ClipChannel::Term term;
    /// For a channel of names: the keys' values are indices into these.
    std::vector<std::string> names;
    /// An oscillator without a centre of its own.
    bool relative = false;
};

/// Which of a line's channels and targets is being read.
struct KeyContext {
    const ChannelSyntax& syntax;
    int component = 0;
    /// Counts the line's targets, for `lag`.
    int targetIndex = 0;
    float clipLength = 0;
};

/// Reads what follows `target.channel:`: a constant, a list of values, a map of keys or an oscillator.
ChannelKeys ReadKeys(const Value& line, const KeyContext& context);

/// Seconds, or a percentage of `clipLength`. Nothing if `text` is neither.
std::optional<float> ParseTime(std::string_view text, float clipLength);

/// The last time that a line gives in seconds; zero if it gives none.
float LastKeyTime(const Value& line);

}  // namespace engine::inline rig
