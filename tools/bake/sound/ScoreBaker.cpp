/*
 * Turns an ABC score into one job per `%%mix` line, each of which renders and encodes an Ogg file.
 * PlanScore reads the mixes up front, so a malformed one fails during planning. The job itself
 * later runs abc2midi on the score's text, pairs the resulting tracks with voices by their order,
 * plays or sings each player's track, and then mixes and masters the parts. Errors carry a line of
 * the score wherever one is known.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/platform/TempFolder.h"
#include "tools/bake/sound/Mastering.h"
#include "tools/bake/sound/Midi.h"
#include "tools/bake/sound/SoundBakers.h"
#include "tools/bake/sound/Voice.h"

namespace tools::inline bake::sound {
namespace {

/// The voice that abc2midi makes of the chord symbols.
constexpr const char* CHORDS = "chords";
constexpr float OGG_QUALITY = 0.5f;

/// One voice of the score on one instrument.
struct Player {
    // The id after `V:` in the score, or CHORDS; it is looked up in the map from TracksByVoice.
    std::string voice;
    // A name that FindInstrument knows, or `kit` or `sing`, which Play handles in its own way.
    std::string instrument;
    int transpose = 0;
    /// Its loudness against the others, in dB.
    float level = 0;
};

/// A `%%mix` line.
struct Arrangement {
    // Kept so that errors found while rendering can still point at the mix.
    int line = 0;
    std::string name;
    bool loops = true;
    bool mono = false;
    float level = 0;
    float reverb = 0.18f;
    std::vector<Player> players;
};

struct Score {
    std::string path;
    std::string text;
    /// In the order of their tracks.
    std::vector<std::string> voices;
    std::vector<Arrangement> arrangements;
};

// Reads what follows `%%mix`: a name, if any, must come first, while settings and players may
// stand in any order. For example `lead/sing-12=-3.5` lets voice `lead` be sung 12 keys lower and
// 3.5 dB softer.
Arrangement ReadArrangement(std::istream& words, const std::string& path, int line) {
    static const std::regex playerPattern(R"((\w+)/([a-z]+)([-+]\d{1,2})?(?:=(-?\d{1,2}(?:\.\d+)?))?)");
    static const std::regex settingPattern(R"((level|reverb)=(-?\d{1,2}(?:\.\d+)?))");
    Arrangement mix{.line = line};
    bool first = true;
    for (std::string word; words >> word; first = false) {
        std::smatch match;
        // Keywords are tested before the name, so no mix can be called `once` or `mono`.
        if (word == "once") {
            mix.loops = false;
        } else if (word == "mono") {
            mix.mono = true;
        } else if (std::regex_match(word, match, settingPattern)) {
            (match[1] == "level" ? mix.level : mix.reverb) = std::stof(match[2]);
        } else if (std::regex_match(word, match, playerPattern)) {
            if (match[2] != "kit" && match[2] != "sing" && !FindInstrument(match.str(2)))
                throw BakeError(path, line, fmt::format("there is no instrument \"{}\"", match.str(2)));
            mix.players.push_back({match[1], match[2], match[3].matched ? std::stoi(match[3]) : 0,
                                   match[4].matched ? std::stof(match[4]) : 0});
        } else if (first && std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c); })) {
            // The name becomes part of the output path, hence the test for letters and digits
            // alone.
            mix.name = word;
        } else {
            throw BakeError(path, line, fmt::format("\"{}\" is neither a setting nor voice/instrument", word));
        }
    }
    if (mix.players.empty()) throw BakeError(path, line, "nobody plays in this mix");
    return mix;
}

// Picks out the mixes and voices and leaves all other notation to abc2midi. A voice counts once,
// at its first `V:` line, because TracksByVoice relies on the order of first appearance.
Score ReadScore(const Sources& sources, const std::string& path) {
    Score score{path, sources.Read(path)};
    std::istringstream lines(score.text);
    int number = 0;
    for (std::string line, word; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        if (!(words >> word)) continue;
        if (word == "%%mix") score.arrangements.push_back(ReadArrangement(words, path, number));
        if (word.starts_with("V:") && std::ranges::count(score.voices, word.substr(2)) == 0)
            score.voices.push_back(word.substr(2));
    }
    if (score.arrangements.empty()) throw BakeError(path, 1, "a score needs a %%mix line");
    return score;
}

/// Runs abc2midi, and takes its warnings (a bar of the wrong length, say) as errors.
std::vector<MidiTrack> Perform(const Score& score) {
    const engine::TempFolder scratch("vivlets-score");
    // The unnamed stream closes at the end of this statement, so the text is fully written before
    // abc2midi opens it.
    std::ofstream(scratch.Path() / "in.abc") << score.text;
    const int status =
        std::system(fmt::format("cd '{}' && abc2midi in.abc -o out.mid >log 2>&1", scratch.Path().string()).c_str());

    static const std::regex complaintPattern(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? ?: (.*))");
    const Sources results(scratch.Path());
    const std::string log = results.Read("log");
    for (std::sregex_iterator it(log.begin(), log.end(), complaintPattern); it != std::sregex_iterator(); ++it) {
        // Short voices are repeated on purpose.
        if (it->str(2).find("quarter notes long") != std::string::npos) continue;
        throw BakeError(score.path, (*it)[1].matched ? std::stoi(it->str(1)) : 1, it->str(2));
    }
    // Checked after the log, so that a complaint with a place in the score wins over a bare exit
    // status.
    if (status != 0) throw std::runtime_error("abc2midi failed: " + log);
    return ReadMidi(results.Read("out.mid"));
}

// Tracks are told apart by label, not by voice id, so the first `note track` goes to the first
// voice, the second to the second, and so on. Note tracks beyond the known voices are dropped.
std::map<std::string, MidiTrack> TracksByVoice(const Score& score) {
    std::vector<MidiTrack> tracks = Perform(score);
    std::map<std::string, MidiTrack> byVoice;
    auto voice = score.voices.begin();
    // The first of several tracks holds only the tempo.
    for (size_t i = tracks.size() > 1; i < tracks.size(); ++i) {
        if (tracks[i].label == "gchord track") byVoice[CHORDS] = tracks[i];
        if (tracks[i].label == "note track" && voice != score.voices.end()) byVoice[*voice++] = tracks[i];
    }
    return byVoice;
}

Signal Sing(const std::vector<Note>& notes) {
    constexpr const char* SYLLABLES[] = {"laaa", "laaa", "liii", "luuu", "naaa", "naaa", "duuu"};
    Signal signal;
    // The fixed seed makes every bake of the same notes sound the same.
    Noise noise(1);
    for (size_t i = 0; i < notes.size(); ++i) {
        // Singing for nine tenths of the note leaves room for the voice to fade before the next
        // one.
        const float seconds = static_cast<float>(notes[i].length) * 0.9f, key = static_cast<float>(notes[i].key);
        // The vibrato grows as the note is held.
        const auto pitch = [=](float progress) {
            // Progress times seconds is the time sung so far. The swing widens with it up to 0.4
            // of a key, reached after 0.4 seconds, at 5.5 swings a second.
            return key + std::min(progress * seconds, 0.4f) * std::sin(TURN * 5.5f * progress * seconds);
        };
        const Signal sung = Speak(SYLLABLES[i % std::size(SYLLABLES)], seconds, pitch, 1, noise);
        MixInto(signal, sung, ToSamples(notes[i].start));
    }
    return signal;
}

// Repeats a short voice until it fills the tune: with a length of 32 seconds, an 8 second track is
// played 4 times, its third round starting at 16. The tolerance only forgives rounding in the
// division.
Signal Play(const Player& player, const MidiTrack& track, double length, Orchestra& orchestra) {
    const double rounds = length / track.length;
    if (std::abs(rounds - std::round(rounds)) > 1e-6)
        throw std::runtime_error(
            fmt::format("voice \"{}\" does not fit the tune a whole number of times", player.voice));
    std::vector<Note> notes;
    for (int round = 0; round < std::lround(rounds); ++round) {
        for (Note note : track.notes) {
            note.start += round * track.length;
            note.key += player.transpose;
            // ReadArrangement has already refused unknown instruments, so the fallback can only be
            // reached for `kit` and `sing`.
            note.program = FindInstrument(player.instrument).value_or(0);
            notes.push_back(player.instrument == "kit" ? AsWrittenDrum(note) : note);
        }
    }
    return player.instrument == "sing" ? Sing(notes) : orchestra.Play(notes);
}

/// Melody, bass and drums stand in the middle, the chords to the left and everything else to the right.
float PanOf(const Player& player, bool leads) {
    if (leads || player.voice == "bass" || player.instrument == "kit") return 0;
    return player.voice == CHORDS ? -0.4f : 0.4f;
}

// The length comes from all tracks, even those that nobody plays in this mix, so that every mix of
// a score spans the same time. TracksByVoice stays outside the `try` so that its errors keep their
// own line.
Channels Render(const Score& score, const Arrangement& mix) {
    const auto tracks = TracksByVoice(score);
    double length = 0;
    for (const auto& [voice, track] : tracks) length = std::max(length, track.length);

    Orchestra orchestra;
    Channels channels(mix.mono ? 1 : 2);
    for (const Player& player : mix.players) {
        try {
            const auto track = tracks.find(player.voice);
            if (track == tracks.end() || track->second.notes.empty())
                throw std::runtime_error(fmt::format("there is no voice \"{}\" with notes", player.voice));
            const Channels part{Play(player, track->second, length, orchestra)};
            // Brings the part from its measured loudness to the wanted one: a part that is 6 dB
            // too soft gets a gain of about 2.
            const float gain = ToGain(MUSIC_LOUDNESS + player.level - SustainedLoudness(part));
            // The first player leads. This compares addresses, so the loop must bind `player` by
            // reference; a copy would never match.
            const float pan = mix.mono ? 0 : PanOf(player, &player == &mix.players[0]);
            // The squares of the two gains add up to 2 wherever the part stands, which keeps its
            // power even: a pan of -0.4 gives about 1.18 on the left and 0.77 on the right.
            for (size_t side = 0; side < channels.size(); ++side)
                MixInto(channels[side], part[0], 0, gain * std::sqrt(1 + (side == 0 ? -pan : pan)));
        } catch (const std::runtime_error& error) {
            throw BakeError(score.path, mix.line, error.what());
        }
    }
    Mastering{MUSIC_LOUDNESS + mix.level, true, mix.reverb, mix.loops ? ToSamples(length) : 0}.Apply(channels);
    return channels;
}

}  // namespace

// For `music/town.abc`, a mix named `night` goes to `music/town/night.ogg` and one without a name
// to `music/town.ogg`. Hence only one mix may go unnamed.
std::vector<Job> PlanScore(const Sources& sources, const std::string& path) {
    const Score score = ReadScore(sources, path);
    const std::string stem = path.substr(0, path.rfind('.'));
    std::vector<Job> jobs;
    for (const Arrangement& mix : score.arrangements) {
        const std::string output = (mix.name.empty() ? stem : stem + "/" + mix.name) + ".ogg";
        if (std::ranges::count(jobs, output, &Job::name) > 0)
            throw BakeError(path, mix.line, "two mixes have one name");
        // Captures copies of the score and the mix, since the job may run after both locals are
        // gone.
        jobs.push_back({output, {score.text}, [=] {
                            return std::vector<Output>{{output, EncodeOgg(Render(score, mix), OGG_QUALITY)}};
                        }});
    }
    return jobs;
}

}  // namespace tools::inline bake::sound
