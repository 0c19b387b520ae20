#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/sound/Orchestra.h"

namespace tools::inline bake::sound {

struct MidiTrack {
    /// Its first text event, by which abc2midi tells what it holds.
    std::string label;
    /// Without their programs.
    std::vector<Note> notes;
    /// In seconds, rounded to a whole eighth note.
    double length = 0;
};

/// Reads a standard MIDI file that keeps one tempo throughout; throws on anything else.
std::vector<MidiTrack> ReadMidi(std::string_view bytes);

}  // namespace tools::inline bake::sound
