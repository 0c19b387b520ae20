/*
 * Turns a library's source tree into plain SVG by walking it recursively. Run sets up the root
 * scope and palette, then ExpandNode takes each element: it drops declarations and failed
 * conditions, opens a scope, copies SVG elements and sends the others to ExpandOwn, which draws a
 * definition, a file or a recipe, or arranges children. Resolve rewrites an element's shorthand
 * attributes once its children are done. Scopes and calls are chained through the stack frames of
 * this recursion, while `paints` gathers shared definitions until Run takes them at the end.
 */
#include "tools/bake/picture/Expander.h"

#include "tools/bake/picture/Path.h"
#include "tools/bake/picture/Recipes.h"
#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <algorithm>

namespace tools::inline bake {
namespace {

constexpr int MAX_DEPTH = 100;
constexpr int MAX_REPEATS = 10000;

// Lists of names, each between spaces.
constexpr std::string_view DECLARATIONS = " ramp form palette define import style title desc metadata ";
constexpr std::string_view SVG_ELEMENTS =
    " g defs use symbol path rect circle ellipse line polyline polygon text tspan textPath"
    " linearGradient radialGradient stop pattern clipPath mask marker filter ";
constexpr std::string_view BASIC_SHAPES = " path rect circle ellipse line polyline polygon ";
constexpr std::string_view PLACEMENT = " transform at rotate scale opacity ";
constexpr std::string_view GROUPING =
    " id class style fade blur mask clip-path filter part hidden grey whole box border density ";
constexpr std::string_view INHERITED =
    " fill stroke stroke-width stroke-linecap stroke-linejoin fill-rule font-size text-anchor ";
constexpr std::string_view ROOT_ONLY = " name palette palettes viewBox version ";

bool IsIn(std::string_view list, std::string_view name) {
    // Accepts whole names only. In INHERITED, "width" turns up inside "stroke-width", but the
    // character before it is a dash, so the search goes on and ends with false.
    for (std::size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1))
        if (list[at - 1] == ' ' && list[at + name.size()] == ' ') return true;
    return false;
}

/// Moves the attributes that are in any of the lists from one node to another.
void MoveAttributes(Node& from, Node& to, std::initializer_list<std::string_view> lists) {
    std::erase_if(from.attributes, [&](const auto& attribute) {
        if (std::ranges::none_of(lists, [&](std::string_view list) { return IsIn(list, attribute.first); }))
            return false;
        to.Set(attribute.first, attribute.second);
        return true;
    });
}

class Expander {
public:
    Expander(const Library& library, Finish finish) : library(library), paints(library, finish) {}

    Drawing Run(std::string_view palette) {
        const Node& root = library.Root();
        Drawing drawing;
        root.Blame([&] {
            Scope scope;
            ApplyDefaults(root, scope);
            // Comes after the root's defaults and replaces them, so the palette asked for wins
            // over the one the root names.
            if (!palette.empty()) ApplyPalette(palette, scope, true);

            Node attributes = Substituted(root, scope);
            // From here on the view box is an ordinary `box`, which moves to the body with the
            // other GROUPING names. Root attributes in none of the lists have served as variables
            // and are dropped.
            if (const auto viewBox = attributes.Take("viewBox")) attributes.Set("box", *viewBox);
            drawing.body = GroupFor(root);
            MoveAttributes(attributes, drawing.body, {PLACEMENT, GROUPING, INHERITED});
            ExpandFile(root, {scope}, drawing.body.children);
            Resolve(drawing.body, {scope});
        });
        paints.FitGradients(drawing.body);
        drawing.definitions = paints.TakeDefinitions();
        for (const Node* style : library.styles) drawing.styles.push_back(*style);
        return drawing;
    }

private:
    /// A use of a definition, whose children `<children/>` stands for.
    struct Call {
        const Node& element;
        // The call in force where `element` was expanded, so that a `<children/>` among its own
        // children reaches one level further out.
        const Call* outer;
    };

    struct Context {
        const Scope& scope;
        const Call* call = nullptr;
        int depth = 0;

        Context With(const Scope& inner) const { return {inner, call, depth + 1}; }
    };

    static Node GroupFor(const Node& source) { return {.name = "g", .file = source.file, .line = source.line}; }

    /// The element without its children, its variables filled in.
    static Node Substituted(const Node& source, const Scope& scope) {
        Node node{.name = source.name, .file = source.file, .line = source.line};
        for (const auto& [name, value] : source.attributes) node.attributes.emplace_back(name, scope.Substitute(value));
        return node;
    }

    void ApplyPalette(std::string_view name, Scope& scope, bool replace, int depth = 0) const {
        const Node* palette = Library::Find(library.palettes, name);
        if (!palette) throw std::runtime_error(fmt::format("there is no palette \"{}\"", name));
        if (depth > MAX_DEPTH) throw palette->Error("the palette extends itself");
        palette->Blame([&] {
            const std::string bases = palette->Get("extends");
            // Bases go first, so the palette's own values overwrite theirs, and a later base
            // overwrites an earlier one.
            for (const std::string_view base : Split(bases)) ApplyPalette(base, scope, replace, depth + 1);
            for (const auto& [variable, value] : palette->attributes) {
                if (variable == "name" || variable == "extends") continue;
                // Without `replace`, a setting from an enclosing scope is kept, but a value in
                // `scope` itself is still overwritten.
                if (replace || !scope.outer || !scope.outer->HasSetting(variable))
                    scope.variables[variable] = scope.Substitute(value);
            }
        });
    }

    /// Sets what a definition or a file's root gives as defaults, where `scope` and the settings around it are silent.
    void ApplyDefaults(const Node& declaration, Scope& scope) const {
        declaration.Blame([&] {
            if (const std::string* palette = declaration.Find("palette")) {
                // Values given on the element must survive the palette, which writes straight into
                // `scope`. The merge adds only what is missing: given {a: 1} and palette {a: 2, b:
                // 3} end as {a: 1, b: 3}.
                auto given = scope.variables;
                ApplyPalette(*palette, scope, false);
                given.merge(scope.variables);
                scope.variables = std::move(given);
            }
            for (const auto& [variable, value] : declaration.attributes) {
                if (IsIn(ROOT_ONLY, variable) || scope.variables.contains(variable) || scope.HasSetting(variable))
                    continue;
                // On an svg root these names place and group the file itself, so they are no
                // variables. In a definition the same names do become variables.
                if (declaration.name == "svg" && (IsIn(PLACEMENT, variable) || IsIn(GROUPING, variable))) continue;
                scope.variables[variable] = scope.Substitute(value);
            }
        });
    }

    void ExpandFile(const Node& root, const Context& context, std::vector<Node>& out) {
        for (const Node& child : root.children)
            if (child.name != "defs") ExpandNode(child, context, out);
    }

    void ExpandChildren(const Node& parent, const Context& context, std::vector<Node>& out) {
        for (const Node& child : parent.children) ExpandNode(child, context, out);
    }

    void ExpandNode(const Node& source, const Context& outer, std::vector<Node>& out) {
        source.Blame([&] {
            if (source.name.empty()) return out.push_back({.text = outer.scope.Substitute(source.text)});
            if (IsIn(DECLARATIONS, source.name)) return;
            if (outer.depth > MAX_DEPTH) throw std::runtime_error("this contains itself");
            // Conditions are read in the outer scope, so the element's own palette has no say in
            // them.
            if (!IsTrue(outer.scope.Substitute(source.Get("if", "true"))) ||
                IsTrue(outer.scope.Substitute(source.Get("unless"))))
                return;

            // A scope of its own confines the palette to this element and its contents. The
            // attributes are substituted after the palette is applied, so they already see its
            // values.
            Scope scope{&outer.scope};
            if (const std::string* palette = source.Find("palette"))
                ApplyPalette(outer.scope.Substitute(*palette), scope, true);
            const Context context = outer.With(scope);
            Node node = Substituted(source, scope);
            // Left in, these would become variables of a definition or trip the check for unused
            // attributes in Arrange.
            for (const std::string_view spent : {"if", "unless", "palette"}) node.Take(spent);

            // Filter primitives are known by the capital after "fe": feGaussianBlur passes, while
            // a definition named "fence" goes on to ExpandOwn.
            if (IsIn(SVG_ELEMENTS, node.name) || (node.name.starts_with("fe") && std::isupper(node.name[2]))) {
                if (const std::string* data = node.Find("d")) Path::Parse(*data);
                ExpandChildren(source, context, node.children);
            } else {
                node = ExpandOwn(source, std::move(node), context);
                // Gradients and clips may hold no groups, so a group that says nothing is left out.
                if (node.attributes.empty()) return void(std::ranges::move(node.children, std::back_inserter(out)));
            }
            Resolve(node, context);
            out.push_back(std::move(node));
        });
    }

    /// The group that one of our own elements stands for. `element` is `source` with its variables filled in.
    Node ExpandOwn(const Node& source, Node element, const Context& context) {
        Node group = GroupFor(source);
        MoveAttributes(element, group, {PLACEMENT, GROUPING});

        // Definitions are looked up first, so one that shares its name with a recipe is drawn in
        // the recipe's place.
        if (const Node* definition = Library::Find(library.definitions, element.name)) {
            Use(*definition, source, std::move(element), context, group);
        } else if (element.name == "draw") {
            const std::string name = element.Require("name");
            if (const Node* chosen = Library::Find(library.definitions, name)) {
                // The name has done its work in choosing the definition and must not become one of
                // its variables.
                element.Take("name");
                Use(*chosen, source, std::move(element), context, group);
            } else if (!element.Flag("optional")) {
                throw std::runtime_error(fmt::format("there is no definition \"{}\"", name));
            }
        } else if (element.name == "include") {
            Use(library.Included(source), source, std::move(element), context, group);
        } else if (IsRecipe(element.name, library)) {
            ExpandChildren(source, context, element.children);
            group.children = DrawRecipe(std::move(element), context.scope, library, paints);
        } else {
            MoveAttributes(element, group, {INHERITED});
            Arrange(source, std::move(element), context, group.children);
        }
        return group;
    }

    /// Draws a definition, or the root of an included file, into `group`.
    void Use(const Node& definition, const Node& source, Node element, const Context& context, Node& group) {
        const bool isFile = definition.name == "svg";
        Scope scope{&context.scope, {element.attributes.begin(), element.attributes.end()}, !isFile};
        // Each use gets a number of its own, u0, u1 and so on, set before the defaults so that
        // none of them replaces it. An id written with {uid} then differs between uses, and
        // references to it stay unambiguous.
        scope.variables["uid"] = fmt::format("u{}", uses++);
        ApplyDefaults(definition, scope);
        // An inherited attribute goes on the group only if the definition does not declare it.
        // Otherwise it is just a variable, for the definition to use where it likes.
        for (const auto& [name, value] : element.attributes)
            if (IsIn(INHERITED, name) && !definition.Find(name)) group.Set(name, value);

        const Call call{source, context.call};
        const Context inner{scope, &call, context.depth + 1};
        if (!isFile) return ExpandChildren(definition, inner, group.children);

        Node attributes = Substituted(definition, scope);
        Node& file = group.Add(GroupFor(definition));
        MoveAttributes(attributes, file, {PLACEMENT, INHERITED});
        ExpandFile(definition, inner, file.children);
        Resolve(file, inner);
    }

    /// The elements that only draw children: again, mirrored, or with other variables.
    void Arrange(const Node& source, Node element, const Context& context, std::vector<Node>& out) {
        if (element.name == "with") {
            const Scope scope{&context.scope, {element.attributes.begin(), element.attributes.end()}};
            return ExpandChildren(source, context.With(scope), out);
        }
        if (element.name == "repeat") {
            Repeat(source, element, context, out);
        } else if (element.name == "mirror") {
            ExpandChildren(source, context, out);
            // The children are expanded a second time, not copied, so definitions used inside get
            // new uids. The flip is about x = 0.
            ExpandChildren(source, context, out.emplace_back(Node{"g", {{"transform", "scale(-1 1)"}}}).children);
        } else if (element.name != "children") {
            throw std::runtime_error(fmt::format("<{}> is neither SVG, a recipe nor a definition", element.name));
        } else if (context.call) {
            // The passed children see the variables of the place where `<children/>` stands.
            // Stepping out to the outer call keeps a `<children/>` among them from finding itself
            // again. Outside any call nothing is drawn.
            ExpandChildren(context.call->element, {context.scope, context.call->outer, context.depth}, out);
        }
        // Attributes that were understood have been taken off by now, so whatever is left is
        // reported instead of ignored.
        if (!element.attributes.empty())
            throw std::runtime_error(
                fmt::format("<{}> has no use for \"{}\"", element.name, element.attributes[0].first));
    }

    void Repeat(const Node& source, Node& element, const Context& context, std::vector<Node>& out) {
        const std::string each = element.Take("each").value_or("");
        const std::vector<std::string_view> items = Split(each);
        if (items.empty()) element.Require("count");
        const double wanted = ToNumbers(element.Take("count").value_or(fmt::to_string(items.size())), 1, 1)[0];
        // Tested before the cast, so a huge number cannot overflow the int. A fraction is cut off,
        // 2.7 giving 2, and a negative number gives no copies.
        if (wanted > MAX_REPEATS) throw std::runtime_error("too many copies");
        const int count = static_cast<int>(std::max(0.0, wanted));
        const std::vector<double> step = ToNumbers(element.Take("step").value_or("0 0"), 2, 2);
        const double turn = ToNumbers(element.Take("turn").value_or("0"), 1, 1)[0];
        const Polyline along = Path::Parse(element.Take("along").value_or("M0,0")).Flattened();
        const bool orient = IsTrue(element.Take("orient").value_or(""));
        // Around a loop the last copy would land on the first.
        const bool isLoop = along.points.size() > 1 && along.points.front() == along.points.back();

        for (int i = 0; i < count; ++i) {
            // On an open path 5 copies get t = 0, 0.25, 0.5, 0.75 and 1; around a loop 4 copies
            // get 0, 0.25, 0.5 and 0.75. The max keeps a single copy from dividing by zero.
            const double t = static_cast<double>(i) / std::max(1, isLoop ? count : count - 1);
            Scope scope{&context.scope,
                        {{"i", fmt::to_string(i)}, {"n", fmt::to_string(count)}, {"t", fmt::format("{:.4g}", t)}},
                        true};
            if (!items.empty()) scope.variables["item"] = items[i % items.size()];

            const Point heading = orient ? along.DirectionAt(t) : Point(1, 0);
            // Each copy turns about its own origin and is then moved. With step "10 0", turn "15"
            // and no path, the third copy (i = 2) is turned by 30 degrees and moved by 20.
            const Matrix place = Translation(along.At(t) + Point(step[0], step[1]) * static_cast<double>(i)) *
                                 Rotation(turn * i + glm::degrees(std::atan2(heading.y, heading.x)));
            ExpandChildren(
                source, context.With(scope),
                place == Matrix(1) ? out : out.emplace_back(Node{"g", {{"transform", ToTransform(place)}}}).children);
        }
    }

    /// Turns the shorthands among an element's attributes into SVG.
    void Resolve(Node& node, const Context& context) {
        // SVG applies the rightmost transform first, so the order of these lines matters. With at
        // "10 0", rotate "90" and scale "2", the point (1, 0) goes to (2, 0), then (0, 2), then
        // (10, 2).
        std::string transform = node.Take("transform").value_or("");
        if (const auto at = node.Take("at")) transform += " translate(" + *at + ")";
        if (const auto rotate = node.Take("rotate")) transform += " rotate(" + *rotate + ")";
        if (const auto scale = node.Take("scale"); scale && node.name == "feDisplacementMap")
            node.Set("scale", *scale);
        else if (scale)
            transform += " scale(" + *scale + ")";
        if (!transform.empty()) node.Set("transform", ToTransform(ParseTransform(transform)));

        // Must be set before the loop below, which swaps this reference for the id of the expanded
        // shared element.
        if (const auto fade = node.Take("fade"); fade && *fade != "none") node.Set("mask", "url(#fade-" + *fade + ")");
        if (const auto blur = node.Take("blur")) {
            // The region reaches a full box beyond the shape on each side, because SVG's default
            // margin of a tenth would cut off a wide blur.
            node.Set("filter", paints.Url({"filter",
                                           {{"x", "-1"},
                                            {"y", "-1"},
                                            {"width", "3"},
                                            {"height", "3"},
                                            {"color-interpolation-filters", "sRGB"}},
                                           {{"feGaussianBlur", {{"stdDeviation", *blur}}}}}));
        }
        if (node.name == "text" && !node.Find("paint-order")) node.Set("paint-order", "stroke");

        for (auto& [name, value] : node.attributes) {
            if (name == "fill" || name == "stroke" || name == "stop-color" || name == "flood-color")
                value = paints.PaintOf(value, context.scope);
            const std::string_view id = ReferencedId(name, value);
            if (const Node* shared = Library::Find(library.shared, id)) {
                const std::string newId = paints.Define(ExpandShared(*shared, context));
                value.replace(id.data() - value.data(), id.size(), newId);
            }
        }
        // Classes write finished hex colours, so they need no pass through the loop above. They
        // must come before FoldOpacity, which has to see the final fill and stroke.
        if (const auto classes = node.Take("class")) ResolveClasses(node, *classes, context.scope);
        FoldOpacity(node);
    }

    /// `opacity` costs a layer as large as the whole picture, which a lone fill or stroke can do without.
    /// A shared element is expanded where it is used, so palettes and variables reach into it. One element stays
    /// alone; more are grouped.
    Node ExpandShared(const Node& shared, const Context& context) {
        Node holder{"g"};
        // A shared element that refers to itself comes back here one level deeper each time, until
        // the depth check in ExpandNode throws.
        ExpandNode(shared, context, holder.children);
        if (holder.children.size() == 1) return std::move(holder.children[0]);
        return holder;
    }

    static void FoldOpacity(Node& node) {
        // A group around a single child is judged by that child. The child was resolved earlier
        // and may already hold its own opacity as `fill-opacity`; the group then keeps its
        // attribute, since overwriting would lose one of the two.
        Node& shape = node.name == "g" && node.children.size() == 1 ? node.children[0] : node;
        if (!node.Find("opacity") || !IsIn(BASIC_SHAPES, shape.name) || shape.Find("fill-opacity") ||
            shape.Find("stroke-opacity"))
            return;
        // Where both are painted, the stroke partly covers the fill, and separate opacities would
        // let the fill show through. A missing fill counts as painted, because SVG fills with
        // black by default.
        if (shape.Find("stroke") && shape.Get("stroke") != "none" && shape.Get("fill") != "none") return;
        const std::string opacity = *node.Take("opacity");
        shape.Set("fill-opacity", opacity);
        shape.Set("stroke-opacity", opacity);
    }

    void ResolveClasses(Node& node, std::string_view classes, const Scope& scope) {
        for (const std::string_view name : Split(classes)) {
            // Only an ending that ParseTone knows is cut off. Any other dash belongs to the
            // colour's name, which then gives its base tone.
            const std::size_t dash = name.rfind('-');
            const std::optional<Tone> tone =
                dash == std::string_view::npos ? std::nullopt : ParseTone(name.substr(dash + 1));
            const std::string_view ramp = tone ? name.substr(0, dash) : name;
            if (name == "line" || name == "fine") {
                node.Set("fill", node.Get("fill", "none"));
                node.Set("stroke-width", node.Get("stroke-width", name == "line" ? "5" : "3.5"));
            } else if (paints.IsColor(ramp, scope)) {
                node.Set(name.ends_with("-line") ? "stroke" : "fill",
                         ToHex(paints.RampOf(ramp, scope)[tone.value_or(Tone::Base)]));
            } else if (library.styles.empty()) {
                throw std::runtime_error(
                    fmt::format("the class \"{}\" is not a colour, and there is no <style>", name));
            } else {
                node.Set("class", fmt::format("{} {}", node.Get("class"), name));
            }
        }
    }

    const Library& library;
    Paints paints;
    int uses = 0;
};

}  // namespace

// Each call has an Expander of its own, so uids start again at u0 and no paints carry over from
// one palette to another.
Drawing Expand(const Library& library, std::string_view palette, Finish finish) {
    return Expander(library, finish).Run(palette);
}

}  // namespace tools::inline bake
