/*
 * Looks up the words that clips use for channels in a fixed table, whose rows last as long as the
 * program, so a caller may keep the pointer or the name.
 */
#include "engine/rig/clips/Channel.h"

namespace engine::inline rig {

const ChannelSyntax* ChannelSyntax::Find(std::string_view name) {
    using enum Channel;
    // The order of a row's channels is the order of its components: a move is a pair, x before y,
    // while a scale is a plain number that stands for two channels.
    static constexpr ChannelSyntax ALL[] = {
        {"x", Values::Number, 1, {X}},
        {"y", Values::Number, 1, {Y}},
        {"z", Values::Number, 1, {Z}},
        {"move", Values::Pair, 2, {X, Y}},
        {"rotate", Values::Number, 1, {Rotate}},
        {"shear", Values::Number, 1, {Shear}},
        {"scale", Values::Number, 2, {ScaleX, ScaleY}},
        {"scaleX", Values::Number, 1, {ScaleX}},
        {"scaleY", Values::Number, 1, {ScaleY}},
        {"squash", Values::Number, 1, {Squash}},
        {"reach", Values::Number, 1, {Reach}},
        {"color", Values::Color, 3, {Red, Green, Blue}},
        {"dark", Values::Color, 3, {DarkRed, DarkGreen, DarkBlue}},
        {"alpha", Values::Number, 1, {Alpha}},
        {"show", Values::Name, 1, {Show}},
        {"above", Values::Name, 1, {Above}},
        {"picture", Values::Name, 1, {Artwork}},
        {"active", Values::Name, 1, {Active}},
    };
    const auto found = std::ranges::find(ALL, name, &ChannelSyntax::name);
    return found == std::end(ALL) ? nullptr : found;
}

}  // namespace engine::inline rig
