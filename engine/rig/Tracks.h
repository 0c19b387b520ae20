#pragma once

#include "engine/core/Event.h"
#include "engine/rig/TrackEntry.h"

#include <array>

namespace engine::inline rig {

class Skeleton;

/// Plays clips on a skeleton, in layers: a higher track overrides only what its clip keys. A clip that has finished
/// keeps applying its last pose until it is replaced or its track is cleared.
class Tracks {
public:
    static constexpr int COUNT = 10;

    explicit Tracks(Skeleton& skeleton) : skeleton(skeleton) {}
    Tracks(const Tracks&) = delete;
    Tracks& operator=(const Tracks&) = delete;
    ~Tracks() { ClearAll(); }

    /// Blends the track into the clip and drops its queue. A clip that the rig lacks is logged as an error, changes
    /// nothing, and gives an entry that tests false.
    TrackEntry Play(int track, std::string_view clip, bool loop);

    /// Plays the clip after those on the track. A positive `delay` counts from the start of the clip before it; any
    /// other is added to the time at which that clip ends, or ends its current loop.
    TrackEntry Queue(int track, std::string_view clip, bool loop, float delay = 0);

    /// Blends the track out: what it keyed returns to the lower tracks, or to the setup pose.
    TrackEntry PlayEmpty(int track, float mixDuration);
    TrackEntry QueueEmpty(int track, float mixDuration, float delay = 0);
    void PlayEmptyOnAll(float mixDuration);

    /// Forgets the track's clips, and leaves the skeleton posed as it is.
    void Clear(int track);
    void ClearAll();

    /// What the track is playing; tests false if nothing.
    TrackEntry Current(int track) const;

    /// Multiplies the time scale of every entry on the track.
    void SetTimeScale(int track, float scale);

    /// An additive track moves the bones from where the tracks below left them, by as much as its clips move them from
    /// the setup pose, instead of posing them: a one-shot nod or dip over any looping clip, which ends where it began.
    /// It leaves colours and attachments to the tracks below, and blends in and out from no movement at all.
    void SetAdditive(int track, bool additive);

    /// Advances every track, poses the skeleton, and then raises the events. Zero seconds only poses.
    void Step(float seconds);
    /// Poses the skeleton as the clips stand, and leaves their events for the next step.
    void Pose();

    /// A clip reached its end; a looping clip does so on every loop. Empty clips do not.
    Event<const TrackEntry&> completed;
    /// A clip passed one of its named events. Clips that are blending out raise none.
    Event<const TrackEntry&, const std::string&> eventPassed;

private:
    using State = TrackEntry::State;
    using StatePtr = std::shared_ptr<State>;

    struct Track {
        std::vector<StatePtr> playing;  ///< The current entry last, after those that it is blending from.
        std::vector<StatePtr> queue;
        float timeScale = 1;
        bool additive = false;
    };
    struct Notice {
        TrackEntry entry;
        const ClipEvent* event;  ///< Null for a completion.
    };

    StatePtr MakeEntry(int track, std::string_view clip, bool loop) const;
    static StatePtr MakeEmptyEntry(int track, float mixDuration);
    TrackEntry Replace(StatePtr entry);
    TrackEntry Append(StatePtr entry, float delay);
    static void Begin(Track& track, StatePtr entry);
    static void DropQueue(Track& track);
    static double StartTime(const State& entry, const State& before);
    void ResetKeyed();
    void Advance(Track& track, float seconds);
    void CollectNotices(const StatePtr& entry);
    void Apply(const Track& track);
    /// Samples the track's clips into `pose`, each blending in over those before it, the first over `pose` itself.
    void Sample(const Track& track, std::span<float> pose);
    void RaiseNotices();

    Skeleton& skeleton;
    std::array<Track, COUNT> tracks;
    std::vector<Notice> notices;
    bool raising = false;
    std::vector<float> below, incoming, added;  ///< Scratch poses for blending.
};

}  // namespace engine::inline rig
