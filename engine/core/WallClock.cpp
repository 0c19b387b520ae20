/*
 * Tells the date and time from the system clock, or from a virtual one after Set, with the skipped
 * time added to either. Only Advance moves the virtual clock on.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Global.h"

namespace engine::inline core {
namespace {

struct State {
    std::optional<DateTime> virtualUtc;
    TimeSpan skipped;
};

DateTime SystemUtc() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan OffsetAtUtc(DateTime utc) {
    // Converts the date to whole seconds since the Unix epoch, as localtime_r needs.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Cut to whole minutes: 19,800 s become 330 minutes.
    return TimeSpan::FromTicks(local.tm_gmtoff / 60 * TimeSpan::TICKS_PER_MINUTE);
}

}  // namespace

DateTime WallClock::Now() {
    return UtcNow().ToLocal();
}

DateTime WallClock::UtcNow() {
    const State& state = Global<State>();
    return (state.virtualUtc ? *state.virtualUtc : SystemUtc()) + state.skipped;
}

TimeSpan WallClock::LocalOffset(DateTime date) {
    // A local date is first looked up as if it were UTC. At two hours ahead, 14:00 gives +2, and
    // the second lookup uses 12:00.
    const TimeSpan offset = OffsetAtUtc(date);
    // For a local reading that was only a guess, which may have fallen on the other side of a change of the clocks.
    return date.Kind() == DateKind::Utc ? offset : OffsetAtUtc(date - offset);
}

void WallClock::Set(DateTime now) {
    // Replaces the whole state, so earlier skips are dropped.
    Global<State>() = {.virtualUtc = now.ToUtc()};
}

void WallClock::Advance(double seconds) {
    // Does nothing on the system clock, which moves by itself.
    if (std::optional<DateTime>& now = Global<State>().virtualUtc) *now += TimeSpan::FromSeconds(seconds);
}

void WallClock::Skip(TimeSpan span) {
    Global<State>().skipped += span;
}

}  // namespace engine::inline core
