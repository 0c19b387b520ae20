#pragma once

#include <string_view>

/// The save keys of an egg or newborn, each followed by its creature's id.
namespace game::inline creatures::BabyKeys {

constexpr std::string_view TYPE = "babyType";
constexpr std::string_view STATE = "babyState";
constexpr std::string_view STATUS = "babyStatus";
constexpr std::string_view TAPS = "tapToHatchCounter";
constexpr std::string_view MEALS = "feedToGrowCounter";
constexpr std::string_view COUNTDOWN_STARTED = "EggHatching";

}  // namespace game::inline creatures::BabyKeys
