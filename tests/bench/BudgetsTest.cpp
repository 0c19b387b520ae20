/*
 * Tests how benchmark figures are judged, on made-up figures and without running a benchmark.
 * `MadeUp` derives its runs from `BUDGETS` itself, so a case states only what differs and new rows
 * are covered without a change here. One test compares the count that `PrintTable` returns with
 * the verdicts it prints; the other feeds `CheckRun` single runs and compares the error text.
 */
#include "bench/budgets/Budgets.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tests {
namespace {

using namespace bench;

/// A figure of one run to set apart from the rest.
struct Change {
    std::string_view scenario;
    std::string figure;
    // Indexes from 0 to 2; `at` throws for a run beyond the three that are made.
    std::vector<int> inRuns;
    double value;
};

/// Three runs of every scenario, each row's figure at its budget (or 1 where it has none), with `changes` made.
Runs MadeUp(const std::vector<Change>& changes) {
    std::map<std::string_view, Figures> run;
    // Exactly at the budget, which therefore has to count as within it.
    for (const Budget& budget : BUDGETS) run[budget.scenario][std::string(budget.figure)] = budget.most.value_or(1);
    Runs runs;
    for (const auto& [scenario, figures] : run) runs[scenario].assign(3, figures);
    for (const Change& change : changes) {
        for (int index : change.inRuns) runs[change.scenario].at(index)[change.figure] = change.value;
    }
    return runs;
}

int CountOf(const std::string& text, std::string_view part) {
    int count = 0;
    // Goes on one character after each hit, so overlapping hits would count as well.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A scenario is judged by its median. With 13 in one run of three the middle figure is still the
// budget; with 13 in two of them it is 13, and the row misses.
TEST(Budgets, TheTableCountsTheMediansThatMissAndStillPrintsEveryRow) {
    const struct {
        const char* what;
        std::vector<Change> changes;
        int misses;
    } cases[] = {
        {"all at their budgets", {}, 0},
        {"one run of three over", {{FIFTEEN, "scrollFrameP95", {0}, 13}}, 0},
        {"two runs of three over", {{FIFTEEN, "scrollFrameP95", {0, 2}, 13}}, 1},
        {"two budgets over in every run",
         {{START, "firstFrameMs", {0, 1, 2}, 900}, {FORTY, "peakMb", {0, 1, 2}, 211}},
         2},
        {"a figure that has no budget, however high", {{FORTY, "stillRenderP50", {0, 1, 2}, 1e6}}, 0},
    };
    for (const auto& [what, changes, misses] : cases) {
        std::ostringstream table;
        EXPECT_EQ(PrintTable(MadeUp(changes), table), misses) << what;
        const std::string text = table.str();
        EXPECT_EQ(CountOf(text, "| MISSES |"), misses) << what;
        // Each row carries one of three verdicts, so their sum shows that no row was dropped,
        // whatever its outcome.
        EXPECT_EQ(CountOf(text, "| MISSES |") + CountOf(text, "| within |") + CountOf(text, "| reported |"),
                  BUDGETS.size())
            << what;
    }
}

// An empty `error` stands for a run that is accepted. The start scenario has neither adults nor
// scrolling to show, and passes without those figures.
TEST(Budgets, ARoomsRunMustShowItsAdultsAndScroll) {
    const struct {
        std::string_view scenario;
        Figures figures;
        const char* error;
    } cases[] = {
        {START, {{"firstFrameMs", 300}}, ""},
        {FIFTEEN, {{"adults", 15}, {"scrolledUnits", 3.2}}, ""},
        {FORTY,
         {{"adults", 40}, {"scrolledUnits", 0}},
         "the swipes across the room of forty-adults-all-toys did not scroll it"},
        {FIFTEEN,
         {{"adults", 40}, {"scrolledUnits", 3}},
         "the room of fifteen-adults-all-toys shows 40 adults, not 15"},
    };
    for (const auto& [scenario, figures, error] : cases) {
        // Stays empty if nothing is thrown, so one comparison covers accepted and refused runs.
        std::string said;
        try {
            CheckRun(scenario, figures);
        } catch (const std::runtime_error& failure) {
            said = failure.what();
        }
        EXPECT_EQ(said, error) << scenario;
    }
}

}  // namespace
}  // namespace tests
