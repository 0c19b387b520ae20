/*
 * Builds the outlines of hair locks and pointed strokes from pairs of lines. Points are set off to
 * both sides of a middle line, and the two sides are joined into one polygon. A lock keeps its
 * sides as rails with matching points, so any line or band between them is a plain blend. Rails
 * through knots come from a spline that carries x, y and width together.
 */
#include "tools/bake/picture/Rails.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tools::inline bake {

// Goes out along one line and back along the other; without the reversal the outline would cross
// itself.
Path Between(std::vector<Point> left, const std::vector<Point>& right) {
    left.insert(left.end(), right.rbegin(), right.rend());
    return Path::Polygon(left);
}

// Two quarter sine waves meet at the belly. With a belly of 0.25, both 0.125 and 0.625 are halfway
// up and give 0.71. A belly of 1 would divide 0 by 0 at the end.
double Swell(double t, double belly) {
    const double rise = t < belly ? t / belly : (1 - t) / (1 - belly);
    return std::sin(rise * std::numbers::pi / 2);
}

Path Sliver(const Polyline& line, double from, double to, double width, double belly) {
    std::vector<Point> left, right;
    for (int i = 0; i <= SAMPLES / 2; ++i) {
        const double t = 2.0 * i / SAMPLES, along = glm::mix(from, to, t);
        const Point middle = line.At(along), side = line.NormalAt(along) * Swell(t, belly) * width / 2.0;
        left.push_back(middle + side);
        right.push_back(middle - side);
    }
    return Between(left, right);
}

Polyline Rails::Blend(double t) const {
    Polyline line;
    for (std::size_t i = 0; i < a.size(); ++i) line.points.push_back(glm::mix(a[i], b[i], t));
    return line;
}

Path Rails::Band(double from, double to) const {
    return Between(Blend(from).points, Blend(to).points);
}

// Measures between matching points, so it is the widest pair, not an average.
double Rails::Width() const {
    double width = 0;
    for (std::size_t i = 0; i < a.size(); ++i) width = std::max(width, glm::distance(a[i], b[i]));
    return width;
}

// Needs at least two knots, as the end slopes read the neighbours of the first and last.
Rails RailsThrough(const std::vector<glm::dvec3>& knots) {
    constexpr int STEPS = 14, CAP_STEPS = 6;
    const auto last = static_cast<int>(knots.size()) - 1;
    // A natural spline, whose bend changes smoothly. Its slopes settle in a few rounds.
    std::vector<glm::dvec3> slopes(knots.size(), glm::dvec3(0));
    for (int round = 0; round < 12; ++round) {
        slopes[0] = (3.0 * (knots[1] - knots[0]) - slopes[1]) / 2.0;
        for (int i = 1; i < last; ++i)
            slopes[i] = (3.0 * (knots[i + 1] - knots[i - 1]) - slopes[i - 1] - slopes[i + 1]) / 4.0;
        slopes[last] = (3.0 * (knots[last] - knots[last - 1]) - slopes[last - 1]) / 2.0;
    }
    std::vector<glm::dvec3> spine;
    for (int step = 0; step <= last * STEPS; ++step) {
        // The very last step has no stretch of its own and counts as the end of the one before,
        // with t = 1.
        const int i = std::min(step / STEPS, last - 1);
        const double t = static_cast<double>(step - i * STEPS) / STEPS;
        spine.push_back(glm::mix(knots[i], knots[i + 1], t * t * (3 - 2 * t)) +
                        (slopes[i] * (1 - t) - slopes[i + 1] * t) * t * (1 - t));
    }

    Rails rails;
    double lean = 0;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const Point middle(spine[i]), across(spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1]);
        if (across == Point(0)) throw std::runtime_error("two points of the lock are the same");
        // The spline may dip below a width of 0 between knots, hence the clamp. `ahead` is half
        // the width long, and `side` is the same turned a quarter anticlockwise.
        const Point ahead = glm::normalize(across) * std::max(spine[i].z, 0.0) / 2.0, side(ahead.y, -ahead.x);
        const auto add = [&](int capStep) {
            const double angle = capStep * std::numbers::pi / 2 / CAP_STEPS;
            rails.a.push_back(middle + ahead * std::sin(angle) + side * std::cos(angle));
            rails.b.push_back(middle + ahead * std::sin(angle) - side * std::cos(angle));
        };
        // The first spine point fans from -90 to 0 degrees and the last from 0 to 90, so the rails
        // meet at both tips. The smoothing below leaves these seven points at each end alone.
        for (int capStep = i == 0 ? -CAP_STEPS : 0; capStep <= (i + 1 == spine.size() ? CAP_STEPS : 0); ++capStep)
            add(capStep);
        if (i < spine.size() / 2) lean += side.y;
    }
    // The inner rail of a tight bend has a crease, which is ironed out.
    for (std::vector<Point>* rail : {&rails.a, &rails.b})
        for (int round = 0; round < 16; ++round)
            for (std::size_t i = CAP_STEPS + 1; i + CAP_STEPS + 1 < rail->size(); ++i)
                (*rail)[i] = ((*rail)[i - 1] + 2.0 * (*rail)[i] + (*rail)[i + 1]) / 4.0;
    if (lean > 0) std::swap(rails.a, rails.b);  // The side that starts out on top is the lit one.
    return rails;
}

}  // namespace tools::inline bake
