#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::inline audio {

class AudioSource;

/// Takes the playing sources through time, and to the speakers if the host has opened them. Without that nothing is
/// decoded, and sources behave just the same.
class Audio {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// Plays through the default device from now on. With no device it says so in the log and returns false.
    static bool OpenDevice();
    /// Mixes into memory instead: `RenderLoopback` gives the next frames, left and right interleaved.
    static void OpenLoopback();
    static std::vector<float> RenderLoopback(int frames);

    /// The names of the clips that have started since the last call (the latest thousand), and of those that loop now.
    /// Both leave out what is turned all the way down, but not what is merely far away.
    static std::vector<std::string> TakeStarted();
    static std::vector<std::string> Looping();

    // The module's work in each frame.
    static void AdvanceSources();
    static void FeedOutput();

private:
    friend class AudioSource;

    /// Returns a new playback id.
    static uint64_t Enlist(AudioSource& source);
    static void NoteStarted();
};

}  // namespace engine::inline audio
