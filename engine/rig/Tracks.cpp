/*
 * Layers clips over a skeleton's pose. Each track keeps a list of playing entries and a queue that
 * feeds it. A step puts the keyed properties back to the setup pose, advances the entries and
 * starts queued ones, samples the tracks from the lowest up, passes the time to the skeleton, and
 * only then raises the notices gathered on the way. Listeners therefore find the pose finished,
 * and no track is being walked while they run.
 */
#include "engine/rig/Tracks.h"

#include "engine/core/Log.h"
#include "engine/rig/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine::inline rig {
namespace {

bool CheckTrack(int track) {
    if (track >= 0 && track < Tracks::COUNT) return true;
    Log::Error("A rig has the tracks 0 to {}, not {}", Tracks::COUNT - 1, track);
    return false;
}

}  // namespace

TrackEntry Tracks::Play(int track, std::string_view clip, bool loop) {
    return Replace(MakeEntry(track, clip, loop));
}

TrackEntry Tracks::Queue(int track, std::string_view clip, bool loop, float delay) {
    return Append(MakeEntry(track, clip, loop), delay);
}

TrackEntry Tracks::PlayEmpty(int track, float mixDuration) {
    return Replace(MakeEmptyEntry(track, mixDuration));
}

TrackEntry Tracks::QueueEmpty(int track, float mixDuration, float delay) {
    return Append(MakeEmptyEntry(track, mixDuration), delay);
}

void Tracks::PlayEmptyOnAll(float mixDuration) {
    for (int track = 0; track < COUNT; ++track)
        if (!tracks[track].playing.empty()) PlayEmpty(track, mixDuration);
}

void Tracks::Clear(int index) {
    if (!CheckTrack(index)) return;
    Track& track = tracks[index];
    DropQueue(track);
    for (const StatePtr& entry : track.playing) entry->retired = true;
    track.playing.clear();
}

void Tracks::ClearAll() {
    for (int track = 0; track < COUNT; ++track) Clear(track);
}

TrackEntry Tracks::Current(int track) const {
    if (!CheckTrack(track) || tracks[track].playing.empty()) return {};
    return TrackEntry(tracks[track].playing.back());
}

void Tracks::SetTimeScale(int track, float scale) {
    if (CheckTrack(track)) tracks[track].timeScale = std::max(scale, 0.f);
}

void Tracks::SetAdditive(int track, bool additive) {
    if (CheckTrack(track)) tracks[track].additive = additive;
}

Tracks::StatePtr Tracks::MakeEntry(int track, std::string_view name, bool loop) const {
    const RigData& data = skeleton.Data();
    std::shared_ptr<const Clip> clip = data.FindClip(name);
    if (!clip) {
        Log::Error("The rig '{}' has no clip '{}'", data.path, name);
        return nullptr;
    }
    StatePtr entry = MakeEmptyEntry(track, data.mixDuration);
    if (!entry) return nullptr;
    entry->loop = loop;
    entry->endTime = clip->length;
    entry->clip = std::move(clip);
    return entry;
}

Tracks::StatePtr Tracks::MakeEmptyEntry(int track, float mixDuration) {
    if (!CheckTrack(track)) return nullptr;
    // The end time stays 0, so an empty entry reads as complete from the start; StartTime goes by
    // its mix duration instead.
    return std::make_shared<State>(State{.track = track, .mixDuration = mixDuration});
}

TrackEntry Tracks::Replace(StatePtr entry) {
    if (!entry) return {};
    Track& track = tracks[entry->track];
    DropQueue(track);
    Begin(track, entry);
    return TrackEntry(std::move(entry));
}

TrackEntry Tracks::Append(StatePtr entry, float delay) {
    if (!entry) return {};
    Track& track = tracks[entry->track];
    if (track.playing.empty()) {
        if (delay <= 0) return Replace(std::move(entry));
        // A delay needs an entry to count from, so an empty one that takes no time to blend in
        // goes first and runs its clock.
        Begin(track, MakeEmptyEntry(entry->track, 0));
    }
    entry->delay = delay;
    entry->queuedAt = (track.queue.empty() ? track.playing : track.queue).back()->time;
    track.queue.push_back(entry);
    return TrackEntry(std::move(entry));
}

void Tracks::Begin(Track& track, StatePtr entry) {
    if (!track.playing.empty()) {
        track.playing.back()->retired = true;
        // Nobody saw it, so there is nothing of it to blend from.
        if (!track.playing.back()->applied) track.playing.pop_back();
    }
    track.playing.push_back(std::move(entry));
}

void Tracks::DropQueue(Track& track) {
    for (const StatePtr& entry : track.queue) entry->retired = true;
    track.queue.clear();
}

double Tracks::StartTime(const State& entry, const State& before) {
    if (entry.delay > 0) return std::max<double>(entry.delay, entry.queuedAt);
    const double length = before.clip ? before.endTime : before.mixDuration;
    // A loop is left at the first seam after queuing: with a length of 2 and queuedAt 5,
    // floor(2.5) + 1 is 3 rounds and an end at 6, which a delay of -0.5 moves to 5.5.
    const double end = before.loop && length > 0 ? length * (std::floor(entry.queuedAt / length) + 1) : length;
    return std::max(end + entry.delay, entry.queuedAt);
}

void Tracks::Step(float seconds) {
    ResetKeyed();  // Before advancing, so that the entries which this step lets go of are undone too.
    for (Track& track : tracks)
        if (!track.playing.empty()) Advance(track, seconds);
    for (const Track& track : tracks) Apply(track);
    skeleton.PassTime(seconds);
    RaiseNotices();
}

void Tracks::Pose() {
    ResetKeyed();
    for (const Track& track : tracks) Apply(track);
}

// Puts back only what the playing clips key; other properties keep their values. Without this, an
// additive track would add to its own result of the step before.
void Tracks::ResetKeyed() {
    const std::span<float> pose = skeleton.EditPose();
    const std::span<const float> setup = skeleton.Data().setupPose;
    for (const Track& track : tracks) {
        for (const StatePtr& entry : track.playing) {
            if (!entry->clip) continue;
            for (const ClipChannel& channel : entry->clip->channels) pose[channel.property] = setup[channel.property];
        }
    }
}

void Tracks::Advance(Track& track, float seconds) {
    for (const StatePtr& entry : track.playing) {
        entry->time += seconds * track.timeScale * entry->timeScale;
        // Blending runs in plain seconds, whatever the time scales, so a clip that is paused still
        // blends in.
        entry->mixTime += seconds;
    }
    while (!track.queue.empty()) {
        const StatePtr current = track.playing.back();
        const StatePtr next = track.queue.front();
        const double start = StartTime(*next, *current);
        if (current->time < start) break;

        // The next clip gets what is left of the step, so that a sequence keeps its beat at any frame rate.
        const double overshoot = current->time - start;
        // The overshoot is in the current entry's time, so its scale is divided out before the
        // next one's is applied: 0.1 over at scale 2 is 0.05 seconds. The cap keeps a far jump by
        // SetTime from being handed on whole.
        const double left = current->timeScale > 0 ? std::min<double>(overshoot / current->timeScale, seconds) : 0;
        // The clock goes back to the handover for a moment, so that events past it are not
        // collected; the overshoot is then restored for the pose that is blended out.
        current->time = start;
        CollectNotices(current);
        current->time += overshoot;
        next->time += left * next->timeScale;
        next->mixTime += static_cast<float>(left);
        track.queue.erase(track.queue.begin());
        Begin(track, next);
    }
    CollectNotices(track.playing.back());

    // The newest entry that has blended in fully covers everything older. With A, then B at 0.2 of
    // 0.2 and C at 0.1 of 0.2, A goes while B stays for C to blend from.
    for (size_t i = track.playing.size() - 1; i > 0; --i) {
        if (track.playing[i]->mixTime < track.playing[i]->mixDuration) continue;
        track.playing.erase(track.playing.begin(), track.playing.begin() + static_cast<long>(i));
        break;
    }
}

void Tracks::CollectNotices(const StatePtr& entry) {
    if (!entry->clip) return;
    // Each notice holds a handle, which keeps the clip alive and with it the event pointed to,
    // even if a listener clears the track.
    entry->Span().Walk(
        *entry->clip, [&](const ClipEvent& event) { notices.push_back({TrackEntry(entry), &event}); },
        [&] { notices.push_back({TrackEntry(entry), nullptr}); });
    entry->reportedTime = entry->time;
}

void Tracks::Apply(const Track& track) {
    if (track.playing.empty()) return;
    track.playing.back()->applied = true;
    const std::span<float> pose = skeleton.EditPose();
    if (!track.additive) {
        Sample(track, pose);
        return;
    }
    const std::span<const float> setup = skeleton.Data().setupPose;
    added.assign(setup.begin(), setup.end());
    Sample(track, added);
    const size_t boneProperties = skeleton.Data().bones.size() * BONE_PROPERTIES;
    for (size_t i = 0; i < boneProperties; ++i) {
        switch (i % BONE_PROPERTIES) {
            case BoneScaleX:
            case BoneScaleY:
            case BoneSquash:
                // Scales combine as ratios: a setup of 2 that the clip brings to 3 turns a pose of
                // 4 into 6. A setup of 0 has no ratio, so the pose is left as it is.
                if (setup[i] != 0) pose[i] *= added[i] / setup[i];
                break;
            default: pose[i] += added[i] - setup[i];
        }
    }
}

void Tracks::Sample(const Track& track, std::span<float> pose) {
    const auto sample = [](const State& entry, std::span<float> into) {
        if (entry.clip) entry.clip->Sample(entry.Span().LocalTime(), into);
    };
    // Later entries are sampled over this copy, not over the entry before them, so what they do
    // not key returns to the lower tracks as they blend in.
    if (track.playing.size() > 1) below.assign(pose.begin(), pose.end());
    sample(*track.playing.front(), pose);

    const RigData& data = skeleton.Data();
    for (size_t i = 1; i < track.playing.size(); ++i) {
        const State& entry = *track.playing[i];
        incoming = below;
        sample(entry, incoming);
        const float t = entry.mixDuration > 0 ? Clamp01(entry.mixTime / entry.mixDuration) : 1;
        // Eases the blend at both ends: a quarter of the way through, the weight is 0.0625 * 2.5,
        // about 0.16.
        data.BlendPose(pose, incoming, t * t * (3 - 2 * t));
    }
}

void Tracks::RaiseNotices() {
    // A listener may step the rig again; what that adds is raised by the loop that is already running.
    if (raising) return;
    raising = true;
    for (size_t i = 0; i < notices.size(); ++i) {
        // Copied, and walked by index, because a listener that steps the rig adds to notices and
        // may move its storage.
        const Notice notice = notices[i];
        if (notice.event)
            eventPassed.Raise(notice.entry, notice.event->name);
        else
            completed.Raise(notice.entry);
    }
    notices.clear();
    raising = false;
}

}  // namespace engine::inline rig
