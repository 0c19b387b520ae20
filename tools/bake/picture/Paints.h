#pragma once

#include "tools/bake/picture/Library.h"
#include "tools/bake/picture/Ramp.h"
#include "tools/bake/picture/Scope.h"

namespace tools::inline bake {

/// How a drawing's colours come out.
enum class Finish {
    Colored,
    /// Every ramp is the same greys, for the game to tint.
    Grey,
    /// Pure white is white and all else black, which tells where a tinted picture should still shine.
    Shine,
};

/// Turns the colour words of a source into SVG paints, and keeps the gradients, clips and other definitions that a
/// drawing comes to need. Its functions throw on a colour that they do not know.
class Paints {
public:
    Paints(const Library& library, Finish finish) : library(library), finish(finish) {}

    Finish GetFinish() const { return finish; }

    /// Whether `text` names a ramp or a colour.
    bool IsColor(std::string_view text, const Scope& scope) const { return Look(text, &scope, 0).has_value(); }
    Ramp RampOf(std::string_view text, const Scope& scope) const;
    Rgba ColorOf(std::string_view text, const Scope& scope) const { return RampOf(text, scope)[Tone::Base]; }
    /// The value for a `fill` or `stroke`: a colour, a gradient, or what SVG knows by itself.
    std::string PaintOf(std::string_view text, const Scope& scope);

    struct Stop {
        double offset;
        Rgba color;
    };
    /// A gradient across the painted shape's bounds; 90 degrees runs downwards.
    std::string Linear(double degrees, const std::vector<Stop>& stops);
    std::string Radial(const std::vector<Stop>& stops);

    /// Ties such gradients to the true bounds of the basic shapes in `node`. Left to itself, the rasteriser takes the
    /// bounds of a turned shape to be larger than they are.
    void FitGradients(Node& node);

    /// Keeps `definition`, once however often it is given, and returns its id.
    std::string Define(Node definition);
    /// The same, as `url(#id)`.
    std::string Url(Node definition) { return "url(#" + Define(std::move(definition)) + ")"; }
    std::vector<Node> TakeDefinitions() { return std::move(definitions); }

private:
    std::optional<Ramp> Look(std::string_view text, const Scope* scope, int depth) const;
    std::optional<Ramp> LookUpName(std::string_view name, const Scope* scope, int depth) const;
    Ramp Finished(Ramp ramp, bool isNamed) const;
    std::string Gradient(Node gradient, const std::vector<Stop>& stops);

    const Library& library;
    Finish finish;
    std::vector<Node> definitions;
    std::map<std::string, std::string> idsByXml;
    /// The gradients that are still relative to bounds, by their url.
    std::map<std::string, Node> unfitted;
};

}  // namespace tools::inline bake
