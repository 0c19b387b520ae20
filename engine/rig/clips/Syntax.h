#pragma once

#include "engine/content/Value.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <span>

/// Small pieces of syntax that clips and rigs share. The readers throw ContentError with the value's file and line.
namespace engine::inline rig {

/// Whether `text` fits `pattern`, in which '*' stands for any run of characters.
bool MatchesPattern(std::string_view pattern, std::string_view text);
/// The pieces between separators, without the spaces around them.
std::vector<std::string> SplitTrimmed(std::string_view text, char separator);

std::optional<float> ParseNumber(std::string_view text);
float ReadPositive(const Value& value);
/// The number under `key` of a map, or `otherwise`.
float ReadNumber(const Value& map, std::string_view key, float otherwise);
bool ReadFlag(const Value& map, std::string_view key, bool otherwise = false);
Vec2 ReadPoint(const Value& value);
/// One factor for both axes, or a pair.
Vec2 ReadScale(const Value& value);
Color ReadColor(const Value& value);

/// The items of a list; anything else is a list of itself.
std::span<const Value> OneOrMany(const Value& value);

}  // namespace engine::inline rig
