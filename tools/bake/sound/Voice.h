#pragma once

#include <functional>
#include <string_view>

#include "tools/bake/sound/Signal.h"

namespace tools::inline bake::sound {

/// The letters that the voice can say. A space is a short pause.
constexpr std::string_view VOICE_LETTERS = "aeioumnlwyrhbdgptksf ";

/// A small creature saying `text` in `seconds`. A repeated letter lasts longer. `key` gives the pitch, as a MIDI key
/// number, at each progress from 0 to 1. `size` 1 is a Vivlet's throat; a larger one sounds darker.
Signal Speak(std::string_view text, float seconds, const std::function<float(float)>& key, float size, Noise& noise);

}  // namespace tools::inline bake::sound
