#pragma once

#include "engine/core/DateTime.h"

namespace engine::inline core {

/// The date and time of day: the system's, or a virtual clock's in tests and scripted runs. Main thread only.
class WallClock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    /// How far local time is ahead of UTC at `date` (a local reading unless its kind is Utc), by the TZ variable or
    /// the system's zone, in whole minutes.
    static TimeSpan LocalOffset(DateTime date);

    /// Switches to a virtual clock that reads `now` (local unless its kind is Utc) and moves only when told to.
    static void Set(DateTime now);
    /// Moves a virtual clock on by one frame. The system's clock needs no help.
    static void Advance(double seconds);
    /// Jumps forwards or backwards, as when the user changes the device's clock.
    static void Skip(TimeSpan span);
};

}  // namespace engine::inline core
