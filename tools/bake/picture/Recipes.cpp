/*
 * Expands recipe elements, such as a shape, a lock or a tube, into plain SVG paths and groups. The
 * element's name picks a method, which takes the attributes it knows, works out an outline and its
 * colours, and appends nodes from back to front. Gradients and clip paths are registered with the
 * shared paints and referred to by what they return. A final check rejects attributes and children
 * that nothing took, so a method must take what it supports even when it then draws nothing with
 * it.
 */
#include "tools/bake/picture/Recipes.h"

#include "tools/bake/picture/Path.h"
#include "tools/bake/picture/Rails.h"
#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <algorithm>
#include <numbers>

namespace tools::inline bake {
namespace {

// The radius at which forms are drawn: `r` = 50 doubles a form, and leaving it out keeps its size.
constexpr double FORM_RADIUS = 25;
constexpr double LINE_WIDTH = 4;
/// How many even steps a soft oval's fade takes from its core to its edge.
constexpr int SOFT_OVAL_STEPS = 8;

// Scales the alpha that is there already: 0.38 faded by 0.5 gives 0.19.
Rgba Faded(Rgba color, double alpha) {
    return color * Rgba(1, 1, 1, alpha);
}

// The explicit "none" keeps a stroke inherited from around the path from showing.
Node Filled(const Path& path, std::string paint) {
    return {"path", {{"d", path.ToString()}, {"fill", std::move(paint)}, {"stroke", "none"}}};
}

// Without "none" SVG would fill the path with black.
Node Stroked(const Path& path, std::string paint, double width) {
    return {"path",
            {{"d", path.ToString()},
             {"fill", "none"},
             {"stroke", std::move(paint)},
             {"stroke-width", fmt::to_string(width)}}};
}

/// One use of a recipe. Attributes are taken off the element as they are read, so those left over are mistakes.
class Recipe {
public:
    Recipe(Node element, const Scope& scope, const Library& library, Paints& paints)
        : element(std::move(element)), scope(scope), library(library), paints(paints) {}

    // Layers go from back to front: lip, fill, light, then the clipped shade, children and gloss,
    // and the outline on top. A shape without "color" is flat: light, shade and line default to
    // nothing, unless a "stroke" brings the line back.
    void Shape() {
        const Path silhouette = Silhouette();
        const Box box = silhouette.Bounds();
        const double side = std::min(box.Size().x, box.Size().y);
        const bool isFlat = !element.Find("color");
        if (isFlat && !element.Find("fill")) throw std::runtime_error("a shape needs \"color\" or \"fill\"");
        // Only looked at here; `Paint` takes it off below.
        const std::string fill = element.Get("fill");
        // A flat shape with a plain colour still gets a ramp from it, so that a light or shade
        // asked for suits the fill. Other fills fall back to white.
        const Ramp ramp = TakeRamp("color", isFlat && paints.IsColor(fill, scope) ? fill : "white");
        // Must come before the stroke is taken, as its presence decides the default width.
        const double line = Number("line", isFlat && !element.Find("stroke") ? 0 : LINE_WIDTH);
        const std::string stroke = Paint("stroke", ramp[Tone::Line]);

        // A copy moved down by the lip and painted wholly in the stroke's paint. The shape covers
        // it later, which leaves the rim below.
        if (const double lip = Number("lip", 0); lip != 0) {
            Node& under = drawn.emplace_back(Stroked(silhouette.Transformed(Translation({0, lip})), stroke, line));
            under.Set("fill", stroke);
        }
        drawn.push_back(Filled(silhouette, Paint("fill", ramp[Tone::Base])));
        Light(silhouette, ramp, isFlat ? 0 : 0.45);

        std::vector<Node> inside;
        // Under the even-odd rule only what lies in one of the two outlines is filled, and the
        // clip cuts off the part outside the shape. What stays is a rim on the side away from the
        // shift: a shape 100 across is shifted up by 14, which shades its lowest 14 units. From
        // about 143 across the shift stays at 20.
        if (const Point shift = ShadeShift(isFlat ? 0 : std::min(20.0, side * 0.14)); shift != Point(0)) {
            Node& crescent = inside.emplace_back(Filled(silhouette, ToHex(Faded(ramp[Tone::Shade], 0.8))));
            crescent.Set("d", crescent.Get("d") + silhouette.Transformed(Translation(shift)).ToString());
            crescent.Set("fill-rule", "evenodd");
        }
        // Emptying the children also marks them as used for `Finish`.
        std::ranges::move(std::exchange(element.children, {}), std::back_inserter(inside));
        if (const double gloss = Number("gloss", 0); gloss > 0) Gloss(silhouette, gloss, inside);
        Clip(silhouette, std::move(inside));

        // Taken even if no line is drawn, or `Finish` would reject it.
        const std::optional<std::string> outline = element.Take("outline");
        if (line > 0) drawn.push_back(Stroked(outline ? Path::Parse(*outline) : silhouette, stroke, line));
    }

    // Bands and slivers are placed by their share of the way from the lit rail, 0, to the other,
    // 1, and their thickness follows the lock's width. A lock 60 wide gets shines 7.2 and 4.8
    // thick.
    void Lock() {
        const Rails rails = TakeRails();
        const Path silhouette = rails.Band(0, 1);
        const Ramp ramp = TakeRamp("color", "hair1");
        const double width = rails.Width();

        drawn.push_back(Filled(silhouette, Paint("fill", ramp[Tone::Base])));
        Light(silhouette, ramp, 0.45);
        if (const std::optional<std::string> streak = element.Take("streak"); streak && *streak != "none") {
            drawn.push_back(Filled(rails.Band(0.42, 0.64), StreakPaint(*streak)));
        }
        // Stripes replace the shaded band, since they too reach the far rail.
        if (const std::optional<std::string> stripes = element.Take("stripes"))
            Stripes(rails, Split(*stripes));
        else
            drawn.push_back(Filled(rails.Band(0.8, 1), ToHex(ramp[Tone::Shade])));
        drawn.push_back(Filled(Sliver(rails.Blend(0.27), 0.6, 0.76, width * 0.06), ToHex(ramp[Tone::Shade])));
        if (const double shine = Number("shine", 0.8); shine > 0) {
            const Polyline line = rails.Blend(0.2);
            const std::string white = ToHex({1, 1, 1, shine});
            drawn.push_back(Filled(Sliver(line, 0.17, 0.42, width * 0.12), white));
            drawn.push_back(Filled(Sliver(line, 0.45, 0.51, width * 0.08), white));
        }
        Clip(silhouette, std::exchange(element.children, {}));
        // Also taken when the line is 0, so that a leftover "stroke" isn't reported.
        const std::string stroke = Paint("stroke", ramp[Tone::Line]);
        if (const double line = Number("line", 5); line > 0) drawn.push_back(Stroked(silhouette, stroke, line));
    }

    void PointedStroke() {
        const Polyline line = TakePath("d").Flattened();
        // `Swell` divides by the belly and by what is left after it, so neither may be 0.
        const Path sliver = Sliver(line, 0, 1, Number("width", 8), std::clamp(Number("belly", 0.5), 0.05, 0.95));
        drawn.push_back(Filled(sliver, Paint("fill", TakeRamp("color", "white")[Tone::Base])));
    }

    // Strokes of one path, ever thinner and moved further to the upper left, look like a round
    // tube. The base tone reaches 0.12 + 0.37 = 0.49 of the width from the middle, which just
    // stays within the shade's 0.5.
    void Tube() {
        const Path path = TakePath("d");
        const Ramp ramp = TakeRamp("color", "white");
        const double width = Number("width", 14), line = Number("line", LINE_WIDTH);
        const auto lifted = [&](double share) {
            return path.Transformed(Translation(Point(-0.6, -0.8) * width * share));
        };
        const std::string stroke = Paint("stroke", ramp[Tone::Line]);
        // The width counts both sides: 14 with a line of 4 makes 22, of which 4 show on each side.
        if (line > 0) drawn.push_back(Stroked(path, stroke, width + 2 * line));
        drawn.push_back(Stroked(path, ToHex(ramp[Tone::Shade]), width));
        drawn.push_back(Stroked(lifted(0.12), ToHex(ramp[Tone::Base]), width * 0.74));
        drawn.push_back(Stroked(lifted(0.22), ToHex(Faded(ramp[Tone::Light], 0.85)), width * 0.24));
    }

    void Glow() { SoftOval(TakeRamp("color", "white")[Tone::Base], Number("core", 0), 1); }

    // Flat, as if lying on the ground: a radius of 50 gives a height of 9 above and below the
    // middle.
    void Shadow() { SoftOval(TakeRamp("color", "#5b3492/0.38")[Tone::Base], Number("core", 0.3), 0.18); }

    // Call it last and once, as it gives the nodes away.
    std::vector<Node> Finish() {
        if (!element.attributes.empty())
            throw std::runtime_error(
                fmt::format("<{}> has no use for \"{}\"", element.name, element.attributes[0].first));
        if (!element.children.empty()) throw std::runtime_error(fmt::format("<{}> takes no children", element.name));
        return std::move(drawn);
    }

private:
    double Number(std::string_view attribute, double fallback) {
        const std::optional<std::string> text = element.Take(attribute);
        return text ? ToNumbers(*text, 1, 1)[0] : fallback;
    }

    Path TakePath(std::string_view attribute) {
        Path path = Path::Parse(element.Require(attribute));
        element.Take(attribute);
        return path;
    }

    Ramp TakeRamp(std::string_view attribute, const std::string& fallback) {
        return paints.RampOf(element.Take(attribute).value_or(fallback), scope);
    }

    std::string Paint(std::string_view attribute, Rgba fallback) {
        const std::optional<std::string> text = element.Take(attribute);
        return text ? paints.PaintOf(*text, scope) : ToHex(fallback);
    }

    // At least three points, the fewest that enclose an area.
    static std::vector<Point> Points(const std::string& text) {
        const std::vector<double> numbers = ToNumbers(text, 6, SIZE_MAX);
        if (numbers.size() % 2 != 0) throw std::runtime_error("a point lacks its y");
        std::vector<Point> points;
        for (std::size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
        return points;
    }

    // The first source found wins, and attributes of another stay on the element for `Finish` to
    // report. An element named after a form is looked up by its own name; only a "shape" reads
    // "form".
    Path Silhouette() {
        if (const auto name = element.name == "shape" ? element.Take("form") : element.name) {
            const Node* form = Library::Find(library.forms, *name);
            if (!form) throw std::runtime_error(fmt::format("there is no form \"{}\"", *name));
            const Path path = form->Blame([&] { return Path::Parse(form->Require("d")); });
            return path.Transformed(Scaling(Point(Number("r", FORM_RADIUS) / FORM_RADIUS)));
        }
        if (const auto circle = element.Take("circle")) {
            const std::vector<double> v = ToNumbers(*circle, 3, 3);
            return Path::Ellipse({v[0], v[1]}, Point(v[2]));
        }
        if (const auto ellipse = element.Take("ellipse")) {
            const std::vector<double> v = ToNumbers(*ellipse, 4, 4);
            return Path::Ellipse({v[0], v[1]}, {v[2], v[3]});
        }
        if (const auto rect = element.Take("rect")) {
            const std::vector<double> v = ToNumbers(*rect, 4, 5);
            const Point corners[] = {
                {v[0], v[1]}, {v[0] + v[2], v[1]}, {v[0] + v[2], v[1] + v[3]}, {v[0], v[1] + v[3]}};
            // The rounding is at most half the shorter side: a 40 by 20 rectangle with radius 15
            // gets 10.
            return Path::Polygon(corners, v.size() == 5 ? std::min({v[4], v[2] / 2, v[3] / 2}) : 0);
        }
        if (const auto blob = element.Take("blob")) return Path::Blob(Points(*blob));
        if (const auto polygon = element.Take("polygon")) return Path::Polygon(Points(*polygon), Number("round", 0));
        return TakePath("d");
    }

    // One number is the height of the shade at the bottom, hence the minus; two are the shift
    // itself. "0" turns the shade off.
    Point ShadeShift(double fallback) {
        const std::optional<std::string> text = element.Take("shade");
        if (!text) return {0, -fallback};
        const std::vector<double> v = ToNumbers(*text, 1, 2);
        return v.size() == 1 ? Point(0, -v[0]) : Point(v[0], v[1]);
    }

    // Takes the rails from knots, from a spine with a width, or from two drawn sides. `a` becomes
    // the lit rail, and both must end up with equally many points, since `Rails` walks them in
    // pairs.
    Rails TakeRails() {
        Rails rails;
        if (const std::optional<std::string> through = element.Take("through")) {
            const std::vector<double> v = ToNumbers(*through, 6, SIZE_MAX);
            if (v.size() % 3 != 0) throw std::runtime_error("each point of \"through\" is x, y and a width");
            std::vector<glm::dvec3> knots;
            for (std::size_t i = 0; i < v.size(); i += 3) knots.emplace_back(v[i], v[i + 1], v[i + 2]);
            rails = RailsThrough(knots);
        } else if (element.Find("d")) {
            const Polyline spine = TakePath("d").Flattened();
            const double width = Number("width", 60);
            for (int i = 0; i <= SAMPLES; ++i) {
                // Widest at 0.35 of the length. The power thins the tail faster than the root
                // swells: halfway down, at 0.675, it turns 0.71 into 0.59.
                const double t = static_cast<double>(i) / SAMPLES,
                             girth = t < 0.35 ? Swell(t, 0.35) : std::pow(Swell(t, 0.35), 1.5);
                const Point side = spine.NormalAt(t) * girth * width / 2.0;
                rails.a.push_back(spine.At(t) + side);
                rails.b.push_back(spine.At(t) - side);
            }
            // y points down, so the rail with the smaller y a third of the way along is the upper
            // one, which is lit.
            if (rails.a[SAMPLES / 3].y > rails.b[SAMPLES / 3].y) std::swap(rails.a, rails.b);
        } else {
            const Polyline a = TakePath("a").Flattened(), b = TakePath("b").Flattened();
            // Sides with equally many points are paired as drawn. Others are sampled at 129 equal
            // fractions of their own lengths, from 0 to 1.
            if (a.points.size() == b.points.size() && !a.points.empty()) {
                rails = {a.points, b.points};
            } else {
                for (int i = 0; i <= 2 * SAMPLES; ++i) {
                    rails.a.push_back(a.At(0.5 * i / SAMPLES));
                    rails.b.push_back(b.At(0.5 * i / SAMPLES));
                }
            }
        }
        // Comes last, so that it overrides the side chosen above.
        if (IsTrue(element.Take("flip").value_or(""))) std::swap(rails.a, rails.b);
        return rails;
    }

    /// Among greys every ramp is the same, so there a streak is told apart by its tone and by a faint shine.
    std::string StreakPaint(std::string_view color) {
        // `BakePicture` turns the red of a shine picture into alpha, so this grey ends up as a
        // faint white.
        if (paints.GetFinish() == Finish::Shine) return ToHex({0.36, 0.36, 0.36, 1});
        return ToHex(paints.RampOf(color, scope)[paints.GetFinish() == Finish::Grey ? Tone::Light : Tone::Base]);
    }

    /// Equal bands of colour that follow the lock's own, from its lit side to the other.
    void Stripes(const Rails& rails, const std::vector<std::string_view>& colors) {
        // Each band runs on to the far rail and the next one covers its rest. Two colours start at
        // 0.41 and 0.71, so both show 0.29 of the width, and the lock's own colour keeps the first
        // 0.41.
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const std::string paint =
                i % 2 == 0 ? StreakPaint(colors[i]) : ToHex(paints.RampOf(colors[i], scope)[Tone::Base]);
            drawn.push_back(Filled(rails.Band((i + 1.4) / (colors.size() + 1.4), 1), paint));
        }
    }

    // Fades to the same colour with no alpha, so the hue stays put on the way. A strength of 0
    // draws nothing.
    void Light(const Path& silhouette, const Ramp& ramp, double fallback) {
        const double strength = Number("light", fallback);
        if (strength <= 0) return;
        const Rgba light = ramp[Tone::Light];
        drawn.push_back(
            Filled(silhouette, paints.Linear(90, {{0.08, Faded(light, strength)}, {0.6, Faded(light, 0)}})));
    }

    /// The sheen is the upper half of the silhouette, shrunk; the glint follows its upper left edge.
    void Gloss(const Path& silhouette, double strength, std::vector<Node>& inside) {
        const Box box = silhouette.Bounds();
        const double side = std::min(box.Size().x, box.Size().y);
        // The insets divide by the size of the box.
        if (side <= 0) return;
        // Scales each axis on its own, so that the box shrinks by the same margin on all sides. A
        // margin of 4 scales a 100 by 50 box by 0.92 and 0.84.
        const auto inset = [&](double margin) {
            const Point centre = box.At(Point(0.5));
            return silhouette.Transformed(Translation(centre) * Scaling(1.0 - 2 * margin / box.Size()) *
                                          Translation(-centre));
        };
        const std::string sheen = paints.Linear(
            90, {{0, {1, 1, 1, strength * 1.3}}, {0.42, {1, 1, 1, strength * 0.6}}, {0.47, {1, 1, 1, 0}}});
        inside.push_back(Filled(inset(std::min(side * 0.08, 14.0)), sheen));

        Polyline edge = inset(std::min(side * 0.15, 24.0)).Flattened();
        std::vector<Point>& points = edge.points;
        // The smallest x + y is the upper left corner. Rotating the points to start there lets the
        // glint be gathered from both ends of the list.
        const auto corner = std::ranges::min_element(points, {}, [](Point point) { return point.x + point.y; });
        std::rotate(points.begin(), corner, points.end());
        const auto reach = [&](auto from, auto to) {
            return std::find_if(
                from, to, [&](Point point) { return glm::distance(point, points[0]) > std::min(side * 0.16, 40.0); });
        };
        // Runs from the last points of the loop, through the corner, into the first, as far as
        // 0.16 of the side each way but at most 40. The base of the reverse iterator leaves out
        // the point that is too far.
        Polyline glint{{reach(points.rbegin(), points.rend()).base(), points.end()}};
        glint.points.insert(glint.points.end(), points.begin(), reach(points.begin(), points.end()));
        inside.push_back(Filled(Sliver(glint, 0, 1, std::min(side * 0.075, 12.0)), ToHex({1, 1, 1, 0.9})));
    }

    void Clip(const Path& silhouette, std::vector<Node> inside) {
        // Saves registering a clip path that nothing would use.
        if (inside.empty()) return;
        const std::string clip = paints.Url({"clipPath", {}, {{"path", {{"d", silhouette.ToString()}}}}});
        drawn.push_back({"g", {{"clip-path", clip}}, std::move(inside)});
    }

    /// An oval that fades smoothly to nothing from the edge of its core.
    void SoftOval(Rgba color, double core, double flatness) {
        // "r" is read even when "rx" is given, so it is taken off either way.
        const double rx = Number("rx", Number("r", 50));
        std::vector<Paints::Stop> stops;
        for (int step = 0; step <= SOFT_OVAL_STEPS; ++step) {
            const double t = static_cast<double>(step) / SOFT_OVAL_STEPS;
            // Nine stops follow a smooth curve rather than a straight fade, which would show an
            // edge at the core. With a core of 0.3, the middle stop lies at 0.65 and has half the
            // alpha.
            stops.push_back({glm::mix(core, 1.0, t), Faded(color, 1 - glm::smoothstep(0.0, 1.0, t))});
        }
        drawn.push_back(Filled(Path::Ellipse(Point(0), {rx, Number("ry", rx * flatness)}), paints.Radial(stops)));
    }

    // Shrinks while a recipe runs; what is left at the end is an error.
    Node element;
    // These three are borrowed and must outlive the recipe, which `DrawRecipe` keeps only for one
    // call.
    const Scope& scope;
    const Library& library;
    Paints& paints;
    std::vector<Node> drawn;
};

using Method = void (Recipe::*)();

Method FindMethod(std::string_view name, const Library& library) {
    // Forms are looked up before the other names, so a form called "lock" would be drawn as a
    // shape.
    if (name == "shape" || library.forms.contains(name)) return &Recipe::Shape;
    if (name == "lock") return &Recipe::Lock;
    if (name == "sliver") return &Recipe::PointedStroke;
    if (name == "tube") return &Recipe::Tube;
    if (name == "glow") return &Recipe::Glow;
    if (name == "shadow") return &Recipe::Shadow;
    return nullptr;
}

}  // namespace

bool IsRecipe(std::string_view name, const Library& library) {
    return FindMethod(name, library) != nullptr;
}

std::vector<Node> DrawRecipe(Node element, const Scope& scope, const Library& library, Paints& paints) {
    // Found before the element is moved into the recipe, which would leave its name empty for the
    // message below.
    const Method method = FindMethod(element.name, library);
    if (!method) throw std::runtime_error(fmt::format("<{}> is not a recipe", element.name));
    Recipe recipe(std::move(element), scope, library, paints);
    (recipe.*method)();
    return recipe.Finish();
}

}  // namespace tools::inline bake
