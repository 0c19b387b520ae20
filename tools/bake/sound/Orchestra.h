#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "tools/bake/sound/Signal.h"

namespace tools::inline bake::sound {

/// The General MIDI drum kit, numbered after the 128 melodic programs.
constexpr int DRUM_KIT = 128;

struct Note {
    double start = 0;
    double length = 0;
    int program = 0;
    int key = 60;
    int velocity = 90;
};

/// The General MIDI program of an instrument's name.
std::optional<int> FindInstrument(std::string_view name);

/// The key of a named drum in the kit.
std::optional<int> FindDrum(std::string_view name);
/// The stroke that a note of a score's drum voice stands for; throws if it stands for none.
Note AsWrittenDrum(Note note);

/// Plays notes on the instruments of the sound font. Unpacking the whole font takes many seconds, so an instrument is
/// unpacked when it first plays, and kept. One orchestra serves one thread.
class Orchestra {
public:
    Orchestra();
    ~Orchestra();

    /// The dry sound of the notes, until the last has died away. `bend` gives semitones over their whole length.
    Signal Play(std::span<const Note> notes, const Contour& bend = {});

private:
    struct Synth;
    std::unique_ptr<Synth> synth;
};

}  // namespace tools::inline bake::sound
