/*
 * Reads SVG transforms and path data, builds shapes, and measures and writes paths. A path is a
 * list of contours, each a start point followed by three points per cubic curve; lines, quadratics
 * and arcs are turned into cubics as they are added. Parse and the shape builders draw through the
 * same few steps, which carry on from the pen, the last point of the last contour. That single
 * form spares transforming, flattening and writing a case for each path command.
 */
#include "tools/bake/picture/Path.h"

#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <numbers>

namespace tools::inline bake {
namespace {

constexpr int STEPS_PER_CURVE = 48;
/// How far along its tangents a cubic's controls lie to make a quarter circle.
constexpr double QUARTER_CIRCLE = 0.5523;

// Matrices are given column by column, with 0, 0, 1 as the bottom row. In a product the rightmost
// acts first: "rotate" about a point moves that point to the origin, turns, and moves back.
Matrix TransformFunction(std::string_view name, std::string_view arguments) {
    const std::vector<double> v = ToNumbers(arguments, 1, 6);
    if (name == "translate" && v.size() <= 2) return Translation({v[0], v.size() == 2 ? v[1] : 0});
    if (name == "scale" && v.size() <= 2) return Scaling({v.front(), v.back()});
    if (name == "rotate" && v.size() == 1) return Rotation(v[0]);
    if (name == "rotate" && v.size() == 3)
        return Translation({v[1], v[2]}) * Rotation(v[0]) * Translation({-v[1], -v[2]});
    if (name == "skewX" && v.size() == 1) return {1, 0, 0, std::tan(glm::radians(v[0])), 1, 0, 0, 0, 1};
    if (name == "skewY" && v.size() == 1) return {1, std::tan(glm::radians(v[0])), 0, 0, 1, 0, 0, 0, 1};
    if (name == "matrix" && v.size() == 6) return {v[0], v[1], 0, v[2], v[3], 0, v[4], v[5], 1};
    throw std::runtime_error(fmt::format("\"{}({})\" is not a transform", name, arguments));
}

}  // namespace

Matrix ParseTransform(std::string_view text) {
    Matrix matrix(1);
    for (const std::string_view call : Split(text, ")")) {
        const std::size_t open = call.find('(');
        const auto words = Split(call.substr(0, open), " ,");
        if (open == std::string_view::npos || words.size() != 1)
            throw std::runtime_error(fmt::format("\"{}\" is not a transform", text));
        // Calls multiply on the right, so the last acts on a point first, as in SVG:
        // "translate(10) scale(2)" takes an x of 3 to 16.
        matrix *= TransformFunction(words[0], call.substr(open + 1));
    }
    return matrix;
}

std::string ToTransform(const Matrix& m) {
    return fmt::format("matrix({:.8g} {:.8g} {:.8g} {:.8g} {:.8g} {:.8g})", m[0].x, m[0].y, m[1].x, m[1].y, m[2].x,
                       m[2].y);
}

Matrix Translation(Point offset) {
    return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1};
}

Matrix Scaling(Point factors) {
    return {factors.x, 0, 0, 0, factors.y, 0, 0, 0, 1};
}

Matrix Rotation(double degrees) {
    const double cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    return {cos, sin, 0, -sin, cos, 0, 0, 0, 1};
}

Point Apply(const Matrix& matrix, Point point) {
    return Point(matrix * glm::dvec3(point, 1));
}

Box Box::Around(std::span<const Point> points) {
    if (points.empty()) return {};
    Box box{points[0], points[0]};
    for (const Point& point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

// Measures the whole line, then walks it: from 0,0 by 10,0 to 10,10 a fraction of 0.75 is 15 of 20
// units, which ends at 10,5.
Point Polyline::At(double fraction) const {
    if (points.empty()) throw std::runtime_error("the path is empty");
    double left = 0;
    for (std::size_t i = 1; i < points.size(); ++i) left += glm::distance(points[i - 1], points[i]);
    left *= glm::clamp(fraction, 0.0, 1.0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double length = glm::distance(points[i - 1], points[i]);
        // Strictly less, so that a piece of no length is passed over and not divided by.
        if (left < length) return glm::mix(points[i - 1], points[i], left / length);
        left -= length;
    }
    return points.back();
}

// Samples a little to each side; At clamps the fraction, so at an end one sample is the end
// itself. Where both coincide the direction is to the right, as a zero vector cannot be
// normalised.
Point Polyline::DirectionAt(double fraction) const {
    const Point step = At(fraction + 0.02) - At(fraction - 0.02);
    return step == Point(0) ? Point(1, 0) : glm::normalize(step);
}

Point Polyline::NormalAt(double fraction) const {
    const Point direction = DirectionAt(fraction);
    // With y downwards, a line going right has its normal pointing up.
    return {direction.y, -direction.x};
}

Path Path::Parse(std::string_view data) {
    Path path;
    const auto fail = [&] {
        return std::runtime_error(data.empty() ? "the path ends too soon"
                                               : fmt::format("bad path data at \"{}\"", data.substr(0, 24)));
    };
    const auto number = [&] {
        if (const auto taken = TakeNumber(data)) return *taken;
        throw fail();
    };
    // Arc flags are single digits that may run together: "01" is two flags, which reading a number
    // would take as one.
    const auto flag = [&] {
        data.remove_prefix(std::min(data.find_first_not_of(" ,"), data.size()));
        if (!data.starts_with('0') && !data.starts_with('1')) throw fail();
        return std::exchange(data, data.substr(1)).front() == '1';
    };

    char command = 0, previous = 0;
    Point control(0);
    while (!(data = Trimmed(data)).empty()) {
        // Without a letter the last command repeats, but Z takes no numbers and so cannot.
        if (std::isalpha(static_cast<unsigned char>(data.front()))) {
            command = std::exchange(data, data.substr(1)).front();
        } else if (previous == 'Z') {
            throw fail();
        }
        const char kind = static_cast<char>(std::toupper(command));
        if (previous == 0 && kind != 'M') throw std::runtime_error("a path starts with M");
        const Point pen = path.Pen(), origin = kind == command ? Point(0) : pen;
        // The braces matter: they fix the order of evaluation, so that x is read before y.
        const auto point = [&] { return origin + Point{number(), number()}; };
        // Reflects the last control through the pen, but only after a command of the same family:
        // with the pen at 10,0 and the control at 8,4 it gives 12,-4. Otherwise the pen itself
        // serves as the control.
        const auto mirrored = [&](std::string_view after) {
            return after.find(previous) != after.npos ? 2.0 * pen - control : pen;
        };

        if (kind == 'M') {
            path.MoveTo(point());
            // Further pairs after a move are lines, relative if the move was.
            command = command == 'M' ? 'L' : 'l';
        } else if (kind == 'L') {
            path.LineTo(point());
        } else if (kind == 'H') {
            path.LineTo({origin.x + number(), pen.y});
        } else if (kind == 'V') {
            path.LineTo({pen.x, origin.y + number()});
        } else if (kind == 'C' || kind == 'S') {
            const Point first = kind == 'C' ? point() : mirrored("CS");
            control = point();
            path.CurveTo(first, control, point());
        } else if (kind == 'Q' || kind == 'T') {
            // This stays the quadratic's own control, which a following T reflects. The cubic's
            // controls lie two thirds of the way to it from either end.
            control = kind == 'Q' ? point() : mirrored("QT");
            const Point end = point();
            path.CurveTo(glm::mix(pen, control, 2.0 / 3), glm::mix(end, control, 2.0 / 3), end);
        } else if (kind == 'A') {
            const Point radii{number(), number()};
            const double degrees = number();
            const bool large = flag(), sweep = flag();
            path.ArcTo(glm::abs(radii), degrees, large, sweep, point());
        } else if (kind == 'Z') {
            path.Close();
        } else {
            throw std::runtime_error(fmt::format("'{}' is not a path command", command));
        }
        previous = kind;
    }
    return path;
}

Path Path::Ellipse(Point centre, Point radii) {
    // Two halves, since ArcTo draws an arc whose ends coincide as a mere line.
    static const Path circle = Parse("M0,-1 A1,1 0 0 1 0,1 A1,1 0 0 1 0,-1Z");
    return circle.Transformed(Translation(centre) * Scaling(radii));
}

Path Path::Polygon(std::span<const Point> corners, double rounding) {
    Path path;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point& corner = corners[i];
        const Point& before = corners[(i + count - 1) % count];
        const Point& after = corners[(i + 1) % count];
        // A cut takes at most half an edge, so that neighbouring corners do not overlap: on an
        // edge of 10, a rounding of 8 cuts 5. Corners that coincide stay uncut, as their distance
        // of 0 cannot be divided by.
        const auto towards = [&](Point other) {
            return other == corner ? corner
                                   : glm::mix(corner, other, std::min(0.5, rounding / glm::distance(corner, other)));
        };
        const Point start = towards(before), end = towards(after);
        i == 0 ? path.MoveTo(start) : path.LineTo(start);
        if (rounding > 0)
            path.CurveTo(glm::mix(start, corner, QUARTER_CIRCLE), glm::mix(end, corner, QUARTER_CIRCLE), end);
    }
    if (count > 0) path.Close();
    return path;
}

Path Path::Blob(std::span<const Point> points) {
    Path path;
    const auto at = [&](std::size_t i) { return points[i % points.size()]; };
    // Handles are in proportion to their own curve, so that uneven spacing makes no kinks.
    const auto handle = [&](std::size_t i, double length) {
        const Point across = at(i + 1) - at(i - 1);
        return across == Point(0) ? across : glm::normalize(across) * length * 0.37;
    };
    path.MoveTo(points.front());
    // Starting one round in keeps i - 1 from going below zero. With four points, the first curve
    // joins points 0 and 1, with its tangents along 3 to 1 and 0 to 2. The last ends on the first
    // point, so Close adds no line.
    for (std::size_t i = points.size(); i < 2 * points.size(); ++i) {
        const double length = glm::distance(at(i), at(i + 1));
        path.CurveTo(at(i) + handle(i, length), at(i + 1) - handle(i + 1, length), at(i + 1));
    }
    path.Close();
    return path;
}

Point Path::Pen() const {
    return contours.empty() ? Point(0) : contours.back().points.back();
}

void Path::MoveTo(Point point) {
    contours.push_back({{point}});
}

void Path::LineTo(Point point) {
    // Controls at the thirds make the curve run at an even pace, and are how ToString recognises a
    // line.
    CurveTo(glm::mix(Pen(), point, 1.0 / 3), glm::mix(Pen(), point, 2.0 / 3), point);
}

void Path::CurveTo(Point first, Point second, Point end) {
    // After a close, drawing goes on in a new contour from the old one's start, where Close left
    // the pen. This must precede the reference below, as it may move the contours in memory.
    if (contours.empty() || contours.back().closed) MoveTo(Pen());
    std::vector<Point>& points = contours.back().points;
    points.insert(points.end(), {first, second, end});
}

void Path::Close() {
    // The line has to come before the mark, or CurveTo would open a new contour for it. There must
    // already be a contour.
    if (const Point start = contours.back().points.front(); start != Pen()) LineTo(start);
    contours.back().closed = true;
}

void Path::ArcTo(Point radii, double degrees, bool large, bool sweep, Point end) {
    if (radii.x == 0 || radii.y == 0 || end == Pen()) return LineTo(end);

    // Work where the ellipse is a circle: of radius 1, or as much more as it takes to span the two ends.
    const Matrix fromCircle = Rotation(degrees) * Scaling(radii), toCircle = glm::inverse(fromCircle);
    const Point from = Apply(toCircle, Pen()), to = Apply(toCircle, end), half = (to - from) / 2.0;
    const double halfChord = glm::length(half), radius = std::max(1.0, halfChord);
    // Two circles pass through both ends, and the flags choose the side on which the centre lies.
    // From 1,0 to 0,1 with unit radii, small and swept, the middle is 0.5,0.5, the rise about
    // 0.707 and the centre 0,0. If the radius had to grow to span the ends, the rise is 0.
    const double rise = std::sqrt(radius * radius - halfChord * halfChord) * (large == sweep ? -1 : 1);
    const Point centre = from + half + Point(-half.y, half.x) / halfChord * rise;

    const double small = 2 * std::asin(halfChord / radius);
    const double turn = (large ? 2 * std::numbers::pi - small : small) * (sweep ? 1 : -1);
    // Each curve covers a quarter turn at most. A half turn needs 2, and the small subtraction
    // keeps a rounding error from making it 3.
    const int curves = static_cast<int>(std::ceil(std::abs(turn) / (std::numbers::pi / 2) - 1e-9));
    const double start = std::atan2(from.y - centre.y, from.x - centre.x), step = turn / curves;
    // How far along the tangents the controls lie, in radii; for a quarter turn it comes to about
    // 0.5523.
    const double reach = 4.0 / 3 * std::tan(step / 4);
    const auto on = [&](double angle, double along) {
        const Point out(std::cos(angle), std::sin(angle));
        return Apply(fromCircle, centre + radius * (out + along * Point(-out.y, out.x)));
    };
    for (int i = 1; i <= curves; ++i) {
        const double angle = start + step * i;
        // The last curve ends on the exact point given, so that Close, which compares exactly,
        // adds no sliver of a line.
        CurveTo(on(angle - step, reach), on(angle, -reach), i == curves ? end : on(angle, 0));
    }
}

Path Path::Transformed(const Matrix& matrix) const {
    Path path = *this;
    for (Contour& contour : path.contours)
        for (Point& point : contour.points) point = Apply(matrix, point);
    return path;
}

// Contours are strung into one line, so a gap between two of them counts as length in
// Polyline::At.
Polyline Path::Flattened() const {
    Polyline line;
    for (const Contour& contour : contours) {
        const std::vector<Point>& p = contour.points;
        line.points.push_back(p[0]);
        for (std::size_t i = 0; i + 3 < p.size(); i += 3) {
            for (int step = 1; step <= STEPS_PER_CURVE; ++step) {
                const double t = static_cast<double>(step) / STEPS_PER_CURVE, u = 1 - t;
                line.points.push_back(u * u * u * p[i] + 3 * u * u * t * p[i + 1] + 3 * u * t * t * p[i + 2] +
                                      t * t * t * p[i + 3]);
            }
        }
    }
    return line;
}

std::string Path::ToString() const {
    std::string data;
    const auto write = [&](char lead, Point point) {
        fmt::format_to(std::back_inserter(data), "{}{:.2f},{:.2f}", lead, point.x, point.y);
    };
    for (const Contour& contour : contours) {
        const std::vector<Point>& p = contour.points;
        write('M', p[0]);
        for (std::size_t i = 0; i + 3 < p.size(); i += 3) {
            // Controls at the thirds mean a straight line, however it was drawn, and it is written
            // as "L" with its end alone.
            const bool isStraight = glm::distance(p[i + 1], glm::mix(p[i], p[i + 3], 1.0 / 3)) < 1e-6 &&
                                    glm::distance(p[i + 2], glm::mix(p[i], p[i + 3], 2.0 / 3)) < 1e-6;
            if (!isStraight) {
                write('C', p[i + 1]);
                write(' ', p[i + 2]);
            }
            write(isStraight ? 'L' : ' ', p[i + 3]);
        }
        if (contour.closed) data += 'Z';
    }
    return data;
}

}  // namespace tools::inline bake
