/*
 * Reads and writes the state that copies of a handle share: the setters are const because they
 * change what the pointer leads to, and a handle without state drops the write.
 */
#include "engine/rig/TrackEntry.h"

#include <algorithm>

namespace engine::inline rig {

std::string_view TrackEntry::ClipName() const {
    return state && state->clip ? std::string_view(state->clip->name) : std::string_view();
}

void TrackEntry::SetTime(float seconds) const {
    if (!state) return;
    // Read before reportedTime is overwritten: with the end at 2 and 0.5 reported, a jump to 5
    // leaves reportedTime just under 2, and the next step still passes the end.
    const bool endStillToCome = state->reportedTime < state->endTime;
    state->time = std::max(seconds, 0.f);
    state->reportedTime = state->time > 0 ? state->time : ClipSpan::BEFORE_START;
    // A jump to the end of a clip played once must not swallow its completion.
    if (!state->loop && endStillToCome) state->reportedTime = std::min(state->reportedTime, state->endTime - 1e-6);
}

void TrackEntry::SetTimeScale(float scale) const {
    if (state) state->timeScale = std::max(scale, 0.f);
}

void TrackEntry::SetEndTime(float seconds) const {
    if (state) state->endTime = std::max(seconds, 0.f);
}

void TrackEntry::SetMixDuration(float seconds) const {
    if (state) state->mixDuration = seconds;
}

void TrackEntry::SetMixTime(float seconds) const {
    if (state) state->mixTime = seconds;
}

}  // namespace engine::inline rig
