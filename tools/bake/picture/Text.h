#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tools::inline bake {

std::string_view Trimmed(std::string_view text);

/// The trimmed, non-empty pieces between any of the `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Takes a number off the front of `text`, after any spaces and commas. Leaves the rest alone if there is none.
std::optional<double> TakeNumber(std::string_view& text);

/// The number that is all of `text`.
std::optional<double> ToNumber(std::string_view text);

/// A list of numbers, parted by spaces or commas. Throws if it holds anything else, or too few or too many.
std::vector<double> ToNumbers(std::string_view text, std::size_t least, std::size_t most);

}  // namespace tools::inline bake
