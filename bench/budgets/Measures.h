#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace bench {

/// Named figures of one measured run, in milliseconds, megabytes or counts.
using Figures = std::map<std::string, double>;

/// From `spawned`, the moment on the steady clock at which this process was started, until the first frame of a new
/// player's game is drawn, as the game does it in a window of its own.
Figures MeasureStart(std::chrono::steady_clock::time_point spawned);

/// A returning player with `save` (a `.save` fixture) taps Play on the title screen: the frame that loads the main
/// room, then `frames` frames standing still and as many scrolling the room, all drawn.
Figures MeasureRoom(const std::filesystem::path& save, int frames);

}  // namespace bench
