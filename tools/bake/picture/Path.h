#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

namespace tools::inline bake {

using Point = glm::dvec2;
using Matrix = glm::dmat3;

/// The matrix of an SVG transform list. Throws if it is malformed.
Matrix ParseTransform(std::string_view text);
std::string ToTransform(const Matrix& matrix);
Matrix Translation(Point offset);
Matrix Scaling(Point factors);
/// Clockwise, since y points down.
Matrix Rotation(double degrees);
Point Apply(const Matrix& matrix, Point point);

struct Box {
    Point min{0}, max{0};

    static Box Around(std::span<const Point> points);
    Point Size() const { return max - min; }
    Point At(Point fraction) const { return min + Size() * fraction; }
};

/// A line through points, measured along its length.
struct Polyline {
    std::vector<Point> points;

    /// The point at a fraction of the length.
    Point At(double fraction) const;
    /// The unit direction there.
    Point DirectionAt(double fraction) const;
    /// That direction turned a quarter anticlockwise.
    Point NormalAt(double fraction) const;
};

/// Outlines made of cubic curves.
class Path {
public:
    /// Reads SVG path data. Throws if it is malformed.
    static Path Parse(std::string_view data);
    static Path Ellipse(Point centre, Point radii);
    static Path Polygon(std::span<const Point> corners, double rounding = 0);
    /// A smooth loop through the points.
    static Path Blob(std::span<const Point> points);

    void MoveTo(Point point);
    void LineTo(Point point);
    void CurveTo(Point first, Point second, Point end);
    void Close();

    Path Transformed(const Matrix& matrix) const;
    /// Every curve gives equally many points, so paths with equally many curves can be blended point by point.
    Polyline Flattened() const;
    Box Bounds() const { return Box::Around(Flattened().points); }
    std::string ToString() const;

private:
    /// A start, then two controls and an end for each curve.
    struct Contour {
        std::vector<Point> points;
        bool closed = false;
    };

    Point Pen() const;
    void ArcTo(Point radii, double degrees, bool large, bool sweep, Point end);

    std::vector<Contour> contours;
};

}  // namespace tools::inline bake
