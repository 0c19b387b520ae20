/*
 * Resolves colour words to ramps of four tones and writes them as SVG paint values. A lookup tries
 * variables, then declared ramps, then literal colours; failing these, it peels a change such as
 * "/0.5" off the end and calls itself on the rest. The finish is applied where a name or literal
 * is resolved, before such changes. Gradients are first written relative to a shape's bounds and
 * remembered by url, and FitGradients later swaps in copies tied to the real bounds. That adds
 * definitions, so it has to run before TakeDefinitions.
 */
#include "tools/bake/picture/Paints.h"

#include "tools/bake/picture/Path.h"
#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace tools::inline bake {
namespace {

// A ramp defined through itself, say "a" as "b" and "b" as "a", would recurse without end; deeper
// nesting than this is taken to be such a loop.
constexpr int MAX_ALIASES = 32;
constexpr std::array GREY_TONES{1.0, 0.88, 0.72, 0.48};

// Bounds in the shape's own coordinates, before its transform. A circle at 10,10 with r 4 gives
// 6,6 to 14,14. Missing numbers count as 0, and a basic shape without area gives nothing.
std::optional<Box> BoundsOf(const Node& shape) {
    const auto point = [&](std::string_view x, std::string_view y) {
        return Point(ToNumber(shape.Get(x)).value_or(0), ToNumber(shape.Get(y)).value_or(0));
    };
    if (shape.name == "path") return Path::Parse(shape.Get("d")).Bounds();
    const Point size = shape.name == "rect"      ? point("width", "height")
                       : shape.name == "circle"  ? point("r", "r") * 2.0
                       : shape.name == "ellipse" ? point("rx", "ry") * 2.0
                                                 : Point(0);
    if (size.x <= 0 || size.y <= 0) return {};
    const Point corner = shape.name == "rect" ? point("x", "y") : point("cx", "cy") - size / 2.0;
    return Box{corner, corner + size};
}

}  // namespace

Ramp Paints::RampOf(std::string_view text, const Scope& scope) const {
    if (const std::optional<Ramp> ramp = Look(text, &scope, 0)) return *ramp;
    // A definition's colour is most often wrong where it is drawn: say what it was given.
    const std::string_view name = Trimmed(text);
    if (const Scope* holder = scope.Holder(name)) {
        throw std::runtime_error(
            fmt::format("\"{}\" is \"{}\" here, which is not a colour, a ramp or a variable that holds one", name,
                        holder->ValueOf(name)));
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a colour, a ramp or a variable that holds one", text));
}

std::optional<Ramp> Paints::Look(std::string_view text, const Scope* scope, int depth) const {
    if (depth > MAX_ALIASES) throw std::runtime_error(fmt::format("the colour \"{}\" is made of itself", text));
    text = Trimmed(text);

    if (const auto words = Split(text); words.size() == 4) {
        Ramp ramp;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::optional<Ramp> tone = Look(words[i], scope, depth + 1);
            if (!tone) return {};
            ramp.tones[i] = (*tone)[Tone::Base];
        }
        return Finished(ramp, true);
    }
    // Names are tried whole before they are cut, so that one may contain a dash or a dot.
    if (const std::optional<Ramp> named = LookUpName(text, scope, depth)) return named;

    // What is left is a ramp with a change at its end: "/alpha", "+whiter", "-darker" or ".tone".
    std::size_t mark = text.rfind('/');
    if (mark == std::string_view::npos) mark = text.find_last_of("+-.");
    if (mark == std::string_view::npos) return {};
    std::optional<Ramp> ramp = Look(text.substr(0, mark), scope, depth + 1);
    if (!ramp) return {};

    // Under Shine the tones are already pure black or white, and a mix would give greys in
    // between, so tone and brightness changes are ignored. Opacity still counts.
    if (const std::optional<Tone> tone = ParseTone(text.substr(mark + 1)); tone && text[mark] == '.')
        return finish == Finish::Shine ? ramp : Ramp::Derive((*ramp)[*tone]);
    const std::optional<double> amount = ToNumber(text.substr(mark + 1));
    if (!amount || text[mark] == '.') return {};
    for (Rgba& tone : ramp->tones) {
        if (text[mark] == '/') {
            tone.a *= *amount;
        } else if (finish != Finish::Shine) {
            // The amount is a percentage of the way to white or black: a grey of 0.72 with "+20"
            // becomes 0.776.
            tone = glm::mix(tone, Rgba(glm::dvec3(text[mark] == '+' ? 1 : 0), tone.a), *amount / 100);
        }
    }
    return ramp;
}

std::optional<Ramp> Paints::LookUpName(std::string_view name, const Scope* scope, int depth) const {
    if (const Scope* holder = scope ? scope->Holder(name) : nullptr) {
        // In `coat="coat+20"` the second coat is the one from further out.
        const std::string& value = holder->ValueOf(name);
        const auto stems = Split(value, " ./+-");
        const bool namesItself = std::ranges::find(stems, name) != stems.end();
        // Unless it names itself, a variable's value is read where the variable was set, not where
        // it is used.
        const std::optional<Ramp> ramp = Look(value, namesItself ? holder->outer : holder, depth + 1);
        // A hex colour held by a variable counts as named, so under Grey it takes the fixed greys,
        // and under Shine even white turns black.
        return ramp && value.starts_with('#') ? Finished(*ramp, true) : ramp;
    }
    if (const Node* declared = Library::Find(library.ramps, name)) {
        // Looked up without a scope, so that a ramp does not change with the variables set where
        // it is used.
        const std::optional<Ramp> ramp = Look(declared->Require("colors"), nullptr, depth + 1);
        if (!ramp) throw declared->Error("a ramp has one colour or four");
        return Finished(*ramp, true);
    }
    if (const std::optional<Rgba> color = ParseRgba(name)) return Finished(Ramp::Derive(*color), false);
    return {};
}

// Under Grey, named colours become the fixed greys whatever they were, while a literal keeps its
// own brightness: "#f00" becomes 0.3. Alpha is kept. LookUpName may finish a literal a second time
// as named, which simply replaces its tones.
Ramp Paints::Finished(Ramp ramp, bool isNamed) const {
    if (finish == Finish::Colored) return ramp;
    const bool isWhite = !isNamed && glm::dvec3(ramp[Tone::Base]) == glm::dvec3(1);
    for (std::size_t i = 0; i < ramp.tones.size(); ++i) {
        Rgba& tone = ramp.tones[i];
        const double grey = isNamed ? GREY_TONES[i] : glm::dot(glm::dvec3(tone), glm::dvec3(0.3, 0.59, 0.11));
        tone = Rgba(glm::dvec3(finish == Finish::Grey ? grey : isWhite && i <= 1 ? 1 : 0), tone.a);
    }
    return ramp;
}

std::string Paints::PaintOf(std::string_view text, const Scope& scope) {
    text = Trimmed(text);
    if (const Scope* holder = scope.Holder(text)) {
        if (const std::string& value = holder->ValueOf(text); value == "none" || value.ends_with(')')) text = value;
    }
    if (text == "none" || text == "inherit" || text == "currentColor" || text.starts_with("url(") ||
        text.starts_with("rgb"))
        return std::string(text);

    const bool isLinear = text.starts_with("linear(");
    if ((!isLinear && !text.starts_with("radial(")) || !text.ends_with(')')) return ToHex(ColorOf(text, scope));

    const std::size_t open = text.find('(');
    std::vector<std::string_view> items = Split(text.substr(open + 1, text.size() - open - 2), ",");
    const std::optional<double> degrees = isLinear && !items.empty() ? ToNumber(items[0]) : std::nullopt;
    if (degrees) items.erase(items.begin());
    if (items.size() < 2) throw std::runtime_error("a gradient needs two colours or more");

    std::vector<Stop> stops;
    for (std::string_view item : items) {
        // A stop without a percentage is placed by its position: "linear(red, white, blue 80%)"
        // has stops at 0, 0.5 and 0.8. The check for two colours keeps the divisor above 0.
        double offset = static_cast<double>(stops.size()) / static_cast<double>(items.size() - 1);
        if (const std::size_t space = item.rfind(' '); item.ends_with('%') && space != std::string_view::npos) {
            offset = ToNumbers(item.substr(space, item.size() - space - 1), 1, 1)[0] / 100;
            item = item.substr(0, space);
        }
        stops.push_back({offset, ColorOf(item, scope)});
    }
    return isLinear ? Linear(degrees.value_or(90), stops) : Radial(stops);
}

std::string Paints::Linear(double degrees, const std::vector<Stop>& stops) {
    return Gradient({"linearGradient", {{"x2", "1"}, {"gradientTransform", fmt::format("rotate({} .5 .5)", degrees)}}},
                    stops);
}

// The centre and radius are spelled out because their defaults are percentages, which would be of
// the viewport once FitGradients changes the units.
std::string Paints::Radial(const std::vector<Stop>& stops) {
    return Gradient({"radialGradient", {{"cx", ".5"}, {"cy", ".5"}, {"r", ".5"}}}, stops);
}

std::string Paints::Gradient(Node gradient, const std::vector<Stop>& stops) {
    for (const auto& [offset, color] : stops) {
        gradient.Add({"stop",
                      {{"offset", fmt::format("{:.4f}", offset)},
                       {"stop-color", ToHex({glm::dvec3(color), 1})},
                       {"stop-opacity", fmt::format("{:.4f}", color.a)}}});
    }
    return unfitted.emplace(Url(gradient), gradient).first->first;
}

void Paints::FitGradients(Node& node) {
    for (auto& [name, value] : node.attributes) {
        const auto found = name == "fill" || name == "stroke" ? unfitted.find(value) : unfitted.end();
        const std::optional<Box> box = found == unfitted.end() ? std::nullopt : BoundsOf(node);
        if (!box) continue;
        Node gradient = found->second;
        // The unit square is stretched over the box after the gradient's own turn. A level line as
        // a path has no height, and the minimum keeps the matrix invertible.
        const Matrix toShape = Translation(box->min) * Scaling(glm::max(box->Size(), 0.01));
        gradient.Set("gradientUnits", "userSpaceOnUse");
        gradient.Set("gradientTransform", ToTransform(toShape * ParseTransform(gradient.Get("gradientTransform"))));
        value = Url(std::move(gradient));
    }
    for (Node& child : node.children) FitGradients(child);
}

// The XML without its id is the key, and ids run "_0", "_1" and so on in order of first use. The
// keys outlast TakeDefinitions: a definition given before it is not listed again after.
std::string Paints::Define(Node definition) {
    definition.Take("id");
    const auto [entry, isNew] = idsByXml.emplace(definition.ToXml(), fmt::format("_{}", idsByXml.size()));
    if (isNew) {
        definition.Set("id", entry->second);
        definitions.push_back(std::move(definition));
    }
    return entry->second;
}

}  // namespace tools::inline bake
