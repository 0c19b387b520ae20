#pragma once

#include <array>
#include <iosfwd>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/budgets/Measures.h"

namespace bench {

/// One row of the table: a figure of a scenario, and what it may be at most, if it has a budget of its own.
struct Budget {
    std::string_view what;
    std::string_view scenario;
    std::string_view figure;
    std::optional<double> most;
    std::string_view unit;
};

inline constexpr std::string_view START = "start", FIFTEEN = "fifteen-adults-all-toys", FORTY = "forty-adults-all-toys";

// The fullest main room is the one with forty adults: while the arcade is locked it shows them all.
inline constexpr std::array BUDGETS{
    Budget{"start to first drawn frame", START, "firstFrameMs", 500, "ms"},
    Budget{"loading the fullest main room, fades aside", FORTY, "loadMs", 200, "ms"},
    Budget{"game-thread CPU a frame, 15 adults and every toy, median", FIFTEEN, "stillCpuP50", 2, "ms"},
    Budget{"the same, p99", FIFTEEN, "stillCpuP99", 4, "ms"},
    Budget{"the same with 40 adults, median", FORTY, "stillCpuP50", 4, "ms"},
    // The driver's own work, which the game thread no longer waits for while it goes on with the next frame.
    Budget{"render-thread CPU a frame, 15 adults and every toy, median", FIFTEEN, "stillRenderP50", {}, "ms"},
    Budget{"the same with 40 adults, median", FORTY, "stillRenderP50", {}, "ms"},
    Budget{"whole frame in that room, scrolling, p95", FIFTEEN, "scrollFrameP95", 12, "ms"},
    Budget{"the same, slowest frame", FIFTEEN, "scrollFrameMax", 50, "ms"},
    Budget{"the same with 40 adults, p95", FORTY, "scrollFrameP95", 12, "ms"},
    Budget{"the same with 40 adults, slowest frame", FORTY, "scrollFrameMax", 50, "ms"},
    Budget{"draw calls, 15 adults", FIFTEEN, "drawCalls", 40, ""},
    Budget{"draw calls, 40 adults", FORTY, "drawCalls", 40, ""},
    Budget{"peak memory, 15 adults", FIFTEEN, "peakMb", 210, "MB"},
    Budget{"peak memory, 40 adults", FORTY, "peakMb", 210, "MB"},
};

/// The figures of every run, by scenario.
using Runs = std::map<std::string_view, std::vector<Figures>>;

/// Throws unless a run measured what the rows of its scenario speak of: a room of the right number of adults, which
/// its swipes scrolled.
void CheckRun(std::string_view scenario, const Figures& figures);

/// Prints the row of every budget, with the median over the runs, and then every figure. Returns how many budgets
/// the medians miss.
int PrintTable(const Runs& runs, std::ostream& out);

}  // namespace bench
