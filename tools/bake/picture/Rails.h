#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "tools/bake/picture/Path.h"

namespace tools::inline bake {

/// How many stretches a line that recipes sample is cut into.
constexpr int SAMPLES = 64;

/// The area between two lines that run the same way.
Path Between(std::vector<Point> left, const std::vector<Point>& right);

/// 0 at both ends of 0..1, and 1 at `belly`.
double Swell(double t, double belly);

/// The stretch of `line` between two fractions of its length, as a stroke pointed at both ends.
Path Sliver(const Polyline& line, double from, double to, double width, double belly = 0.5);

/// The two sides of a hair lock, with equally many points.
struct Rails {
    std::vector<Point> a, b;

    Polyline Blend(double t) const;
    Path Band(double from, double to) const;
    double Width() const;
};

/// The rails of a lock whose spine runs smoothly through `knots` (x, y, width). Ends that have a width are rounded.
Rails RailsThrough(const std::vector<glm::dvec3>& knots);

}  // namespace tools::inline bake
