#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. Texts are UTF-8, and nothing here depends on the locale.
namespace engine::inline core::Strings {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// Every piece between separators, empty ones too: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Case is changed for the letters of ASCII and Latin-1 and the basic Greek and Cyrillic alphabets.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// A byte that is no part of a valid sequence reads as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::size_t CountCodePoints(std::string_view text);
bool IsValidUtf8(std::string_view text);

/// The whole text as a decimal number, with an optional sign and white space around it. Nothing for any other text,
/// and for a number that the type cannot hold or that is not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Writes a number by a pattern such as "0.##", ".##" or "00": 0 is a digit that always shows, # one that shows when
/// needed. Rounds the digits of `FormatGeneral`, halves away from zero.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
/// Up to 15 significant digits of a double and 7 of a float: "0.3", "12", "1E+20".
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);
/// The shortest text that reads back as exactly this number.
std::string FormatRoundTrip(double value);
/// "True" or "False".
std::string FormatBool(bool value);

}  // namespace engine::inline core::Strings
