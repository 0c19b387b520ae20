/*
 * Checks the figures of single runs and sums up all runs as a Markdown table with a verdict for
 * each budget. Both work on figures looked up by name, and a missing name throws instead of
 * counting as zero.
 */
#include "bench/budgets/Budgets.h"

#include <ostream>
#include <stdexcept>

namespace bench {

namespace {

// How many adults each room's rows speak of; a fixture that came to show another number would measure another room.
constexpr std::array<std::pair<std::string_view, double>, 2> ADULTS{{{FIFTEEN, 15}, {FORTY, 40}}};

// Takes a copy because it sorts. The list must not be empty. With an even count it gives the upper
// of the two middle values, not their mean: of 1, 2, 3 and 4 it returns 3.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

// A scenario without an entry in the table above, such as the start, passes unchecked.
void CheckRun(std::string_view scenario, const Figures& figures) {
    for (const auto& [room, adults] : ADULTS) {
        if (room != scenario) continue;
        if (figures.at("adults") != adults) {
            throw std::runtime_error(
                fmt::format("the room of {} shows {} adults, not {}", scenario, figures.at("adults"), adults));
        }
        // Otherwise the scrolling rows would time frames of a room standing still.
        if (!(figures.at("scrolledUnits") > 0)) {
            throw std::runtime_error(fmt::format("the swipes across the room of {} did not scroll it", scenario));
        }
    }
}

// Every scenario named in the budgets must have at least one run here, or the lookup or the median
// fails.
int PrintTable(const Runs& runs, std::ostream& out) {
    const auto values = [&](std::string_view scenario, const std::string& figure) {
        std::vector<double> all;
        for (const Figures& run : runs.at(scenario)) all.push_back(run.at(figure));
        return all;
    };
    int misses = 0;
    out << "| | at most | measured, median | all runs | |\n|---|---|---|---|---|\n";
    for (const Budget& budget : BUDGETS) {
        const std::vector<double> all = values(budget.scenario, std::string(budget.figure));
        std::vector<std::string> each;
        each.reserve(all.size());
        for (double value : all) each.push_back(fmt::format("{:.1f}", value));
        const double median = Median(all);
        const std::string most = budget.most ? fmt::format("{:g} {}", *budget.most, budget.unit) : "none";
        // The unrounded median is compared, and a value equal to the limit is within. With a limit
        // of 12, a median of 12.004 prints as 12.00 and still misses. A budget without a limit is
        // never missed.
        const bool missed = budget.most && !(median <= *budget.most);
        misses += missed;
        const std::string_view verdict = !budget.most ? "reported" : missed ? "MISSES" : "within";
        out << fmt::format("| {} | {} | {:.2f} {} | {} | {} |\n", budget.what, most, median, budget.unit,
                           fmt::join(each, ", "), verdict);
    }
    out << "\nEvery figure, median over the runs:\n";
    for (const auto& [scenario, figures] : runs) {
        out << scenario << ":";
        // The first run supplies the names, so each later run of the scenario must hold the same
        // figures.
        for (const auto& [figure, value] : figures.front())
            out << fmt::format(" {}={:.2f}", figure, Median(values(scenario, figure)));
        out << '\n';
    }
    return misses;
}

}  // namespace bench
