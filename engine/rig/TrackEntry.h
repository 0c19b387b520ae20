#pragma once

#include "engine/rig/clips/Clip.h"

#include <string_view>

namespace engine::inline rig {

/// One playing of a clip on a track. Copies refer to the same playing, and stay safe to read and write after it was
/// replaced or its rig is gone. An entry that tests false (nothing was played) reads as complete and ignores writes.
class TrackEntry {
public:
    TrackEntry() = default;

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const TrackEntry&) const = default;

    /// Empty for the empty clip.
    std::string_view ClipName() const;
    int Track() const { return state ? state->track : -1; }
    bool Loops() const { return state && state->loop; }
    /// The clip's own length in seconds, whatever the time scales and the end time.
    float Duration() const { return state && state->clip ? state->clip->length : 0; }
    /// Whether it has reached its end at least once.
    bool IsComplete() const { return !state || state->time >= state->endTime; }
    /// Whether it was replaced, dropped from the queue or cleared, and so will never advance to its end.
    bool IsRetired() const { return !state || state->retired; }

    /// Seconds played; it runs on across loops and past the end.
    float Time() const { return state ? static_cast<float>(state->time) : 0; }
    /// Jumps, without raising the events in between.
    void SetTime(float seconds) const;

    float TimeScale() const { return state ? state->timeScale : 1; }
    void SetTimeScale(float scale) const;

    /// Where the clip stops, or loops back: its length, unless cut short. Completion is raised there.
    float EndTime() const { return state ? state->endTime : 0; }
    void SetEndTime(float seconds) const;

    /// How long it takes to blend in over what the track showed before, and how far it has come.
    float MixDuration() const { return state ? state->mixDuration : 0; }
    void SetMixDuration(float seconds) const;
    float MixTime() const { return state ? state->mixTime : 0; }
    void SetMixTime(float seconds) const;

private:
    friend class Tracks;

    struct State {
        std::shared_ptr<const Clip> clip;
        int track = 0;
        bool loop = false;
        bool applied = false;
        bool retired = false;
        double time = 0;
        double reportedTime = ClipSpan::BEFORE_START;  ///< Events up to here have been raised.
        float timeScale = 1;
        float endTime = 0;
        float mixDuration = 0;
        float mixTime = 0;
        float delay = 0;
        double queuedAt = 0;  ///< The time of the entry before it when it joined the queue.

        ClipSpan Span() const { return {reportedTime, time, endTime, loop}; }
    };

    explicit TrackEntry(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

}  // namespace engine::inline rig
