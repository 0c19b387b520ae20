/*
 * Walks the bytes of a MIDI file with a reader that consumes a view from the front, and pairs each
 * note's start with its end. Times stay in ticks until every chunk is read, because a tempo found
 * in one track holds for all of them; only then does `ReadMidi` turn ticks into seconds.
 */
#include "tools/bake/sound/Midi.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace tools::inline bake::sound {
namespace {

enum Status { NoteOff = 0x80, NoteOn = 0x90, Program = 0xC0, Pressure = 0xD0, Meta = 0xFF };
enum MetaType { Text = 0x01, Tempo = 0x51 };

struct Reader {
    std::string_view rest;

    std::string_view Take(size_t count) {
        if (count > rest.size()) throw std::runtime_error("the MIDI file is cut short");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    // Big-endian, so the bytes 07 A1 20 give 500000.
    int Number(size_t bytes) {
        int value = 0;
        for (const unsigned char byte : Take(bytes)) value = value << 8 | byte;
        return value;
    }

    // Seven bits to a byte, with the top bit set while more follow: 81 48 gives 1 * 128 + 72 =
    // 200.
    int VariableNumber() {
        for (int value = 0;;) {
            const int byte = Number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Reader Chunk() {
        Take(4);
        return {Take(Number(4))};
    }
};

/// Times are in ticks.
MidiTrack ReadTrack(Reader reader, std::optional<int>& microsecondsPerBeat) {
    MidiTrack track;
    // For each key, the indexes of its unfinished notes, oldest first. Indexes stay good when
    // `notes` grows, where pointers would not.
    std::array<std::vector<size_t>, 256> sounding;
    while (!reader.rest.empty()) {
        track.length += reader.VariableNumber();
        const int status = reader.Number(1), kind = status & 0xF0;
        // This has to come before the test of `kind`, which would drop the low bits of 0xFF. The
        // data is taken whole, so types of no interest are skipped.
        if (status == Meta) {
            const int type = reader.Number(1);
            Reader data{reader.Take(reader.VariableNumber())};
            if (type == Text && track.label.empty()) track.label = data.rest;
            if (type != Tempo) continue;
            const int tempo = data.Number(3);
            if (microsecondsPerBeat.value_or(tempo) != tempo) throw std::runtime_error("a score keeps one tempo");
            microsecondsPerBeat = tempo;
            continue;
        }
        // These two kinds carry one data byte and the others two; a wrong count would put the
        // reader out of step with all that follows.
        const int key = reader.Number(1), velocity = kind == Program || kind == Pressure ? 0 : reader.Number(1);
        // A start with velocity 0 is an end, by MIDI custom.
        if (kind == NoteOn && velocity > 0) {
            sounding[key].push_back(track.notes.size());
            track.notes.push_back({.start = track.length, .key = key, .velocity = velocity});
        } else if ((kind == NoteOn || kind == NoteOff) && !sounding[key].empty()) {
            Note& note = track.notes[sounding[key].front()];
            note.length = track.length - note.start;
            sounding[key].erase(sounding[key].begin());
        }
    }
    return track;
}

}  // namespace

std::vector<MidiTrack> ReadMidi(std::string_view bytes) {
    Reader file{bytes}, header = file.Chunk();
    header.Take(2);
    std::vector<MidiTrack> tracks(header.Number(2));
    const double ticksPerBeat = header.Number(2);
    std::optional<int> microsecondsPerBeat;
    for (MidiTrack& track : tracks) track = ReadTrack(file.Chunk(), microsecondsPerBeat);

    const double beat = microsecondsPerBeat.value_or(500'000) / 1e6;
    for (MidiTrack& track : tracks) {
        // Two eighths to a beat: 1930 ticks at 480 a beat are 4.02 beats, which round to 4, or 2
        // seconds at the default tempo.
        track.length = std::round(track.length / ticksPerBeat * 2) / 2 * beat;
        for (Note& note : track.notes) {
            note.start *= beat / ticksPerBeat;
            note.length *= beat / ticksPerBeat;
        }
    }
    return tracks;
}

}  // namespace tools::inline bake::sound
