/*
 * Splits an expanded drawing into cutouts, each with its own SVG text, place, frame and blur
 * margin. The constructor indexes the ids, Collect walks the tree and records a lineage for each
 * part, and Cut turns a lineage into a picture. Cut multiplies the transforms along the lineage,
 * moves the pivot to the origin with the turn undone, and packs the pruned element with its
 * ancestors' attributes and the definitions it refers to. Whole goes straight to Cut without
 * collecting parts.
 */
#include "tools/bake/picture/Cutter.h"

#include "tools/bake/picture/Text.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

namespace tools::inline bake {
namespace {

constexpr double DEFAULT_DENSITY = 1.2;

/// An element and its ancestors, outermost first.
using Lineage = std::vector<const Node*>;

/// The turn in a transform, in degrees clockwise. A mirror image is read whichever way needs less of a turn.
double TurnOf(const Matrix& m) {
    // Each axis gives its own reading, and in a plain mirror image they differ by half a turn. For
    // scale(-1 1) the x axis gives 180 and the y axis 0, so the result is 0 and only the flip
    // remains.
    const double ofX = glm::degrees(std::atan2(m[0].y, m[0].x)), ofY = glm::degrees(std::atan2(-m[1].x, m[1].y));
    return glm::determinant(m) < 0 && std::abs(ofY) <= std::abs(ofX) ? ofY : ofX;
}

bool IsDefinition(const Node& node) {
    return node.name == "defs" || node.name == "clipPath" || node.name == "mask" || node.name.ends_with("Gradient");
}

// Keeps pointers into the drawing, in `byId` and in the lineages, so the drawing must outlive it
// and stay unchanged.
class Cutter {
public:
    Cutter(const Drawing& drawing, std::map<std::string, bool> visibility)
        : drawing(drawing), visibility(std::move(visibility)) {
        for (const Node& definition : drawing.definitions) Index(definition);
        Index(drawing.body);
    }

    std::vector<Cutout> Parts() {
        Lineage lineage;
        Collect(drawing.body, lineage, -1);
        // A part takes its place from its own first shape, not from where its group opens. If part
        // A (visited 2) holds part B (3) with a path (4), and then a path of its own (5), B comes
        // before A.
        std::ranges::stable_sort(parts, {}, [](const Part& part) { return part.firstShape.value_or(part.start); });

        std::vector<Cutout> cutouts;
        // A drawing without parts gives one visible picture. One with parts that asks for `whole`
        // gets the assembled picture too, first in the list and hidden.
        if (parts.empty() || drawing.body.Flag("whole")) {
            cutouts.push_back(Whole());
            cutouts.back().picture.hidden = !parts.empty();
        }
        for (const Part& part : parts) cutouts.push_back(Cut(part.lineage, part.lineage.back()->Flag("whole")));
        return cutouts;
    }

    Cutout Whole() const { return Cut({&drawing.body}, true); }

private:
    struct Part {
        Lineage lineage;
        int start;
        std::optional<int> firstShape;
    };

    void Index(const Node& node) {
        if (const std::string* id = node.Find("id")) byId.emplace(*id, &node);
        for (const Node& child : node.children) Index(child);
    }

    void Collect(const Node& node, Lineage& lineage, int owner) {
        if (IsDefinition(node)) return;
        lineage.push_back(&node);
        ++visited;
        if (const std::string* name = node.Find("part")) {
            if (name->empty() || name->find_first_of("#@ ") != std::string::npos)
                throw node.Error(fmt::format("\"{}\" cannot be a part's name", *name));
            if (!names.insert(*name).second) throw node.Error(fmt::format("there are two parts named \"{}\"", *name));
            owner = static_cast<int>(parts.size());
            parts.push_back({lineage, visited});
        }
        if (owner >= 0 && node.name != "g" && !parts[owner].firstShape) parts[owner].firstShape = visited;
        for (const Node& child : node.children) Collect(child, lineage, owner);
        lineage.pop_back();
    }

    // An entry in `visibility` wins both ways: it can show a part marked hidden and hide one that
    // is not.
    bool IsHidden(const Node& node) const {
        const auto chosen = visibility.find(node.Get("part"));
        return chosen == visibility.end() ? node.Flag("hidden") : !chosen->second;
    }

    /// A copy without what is hidden, and without the parts within unless they are wanted.
    Node Pruned(const Node& node, bool withParts) const {
        Node copy{node.name, node.attributes, {}, node.text, node.file, node.line};
        // A nested part has a cutout of its own, so it is left out here unless wanted. `node`
        // itself is not tested; Cut records its hiding as a flag instead.
        for (const Node& child : node.children)
            if (!IsHidden(child) && (withParts || !child.Find("part"))) copy.Add(Pruned(child, withParts));
        return copy;
    }

    /// Adds to `defs` all that `node` refers to, directly or not.
    void GatherReferences(const Node& node, std::set<std::string_view>& seen, Node& defs) const {
        for (const auto& [name, value] : node.attributes) {
            const std::string_view id = ReferencedId(name, value);
            // The id is noted before the recursion, so definitions that refer to each other do not
            // loop.
            if (id.empty() || !seen.insert(id).second) continue;
            const auto [first, last] = byId.equal_range(id);
            if (first == last) throw node.Error(fmt::format("nothing has the id \"{}\"", id));
            const Node& target = *first->second;
            // Equal copies under one id are fine, since the first serves for all. Copies that
            // differ would make the reference ambiguous.
            if (std::any_of(std::next(first), last,
                            [&](const auto& other) { return other.second->ToXml() != target.ToXml(); }))
                throw node.Error(fmt::format("different things have the id \"{}\"; add {{uid}} to it", id));
            defs.Add(target);
            GatherReferences(target, seen, defs);
        }
        for (const Node& child : node.children) GatherReferences(child, seen, defs);
    }

    Cutout Cut(const Lineage& lineage, bool withParts) const {
        const Node& element = *lineage.back();
        return element.Blame([&] {
            Cutout cutout{.density = DEFAULT_DENSITY, .wantsGrey = element.Flag("grey")};
            engine::SheetPicture& picture = cutout.picture;
            picture.name = element.Get("part");

            Matrix toDrawing(1);
            // Runs from the outermost node inwards, so the nearest enclosing part ends up as the
            // parent and the innermost density wins. One hidden ancestor is enough to hide the
            // picture.
            for (const Node* node : lineage) {
                toDrawing *= ParseTransform(node->Get("transform"));
                picture.hidden |= IsHidden(*node);
                if (node != &element) picture.parent = node->Get("part", picture.parent);
                if (const std::string* density = node->Find("density")) cutout.density = ToNumbers(*density, 1, 1)[0];
            }
            if (cutout.density <= 0) throw std::runtime_error("the density must be above zero");

            Matrix toPicture(1);
            if (lineage.size() > 1) {
                const Point position(toDrawing[2]);
                const double turn = TurnOf(toDrawing);
                // The y axis and the turn change sign: a pivot at (30, 40) turned by 90 gets
                // position (30, -40) and rotation -90. Both are then taken out of the shapes by
                // `toPicture`, while scale and mirroring stay in them.
                picture.position = {position.x, -position.y};
                picture.rotation = static_cast<float>(-turn);
                toPicture = Rotation(-turn) * Translation(-position);
            }
            ReadFrame(element, toPicture * toDrawing, cutout);

            Node content = Pruned(element, withParts);
            // Wrapping from the nearest ancestor outwards gives the element back the transforms
            // and styles it inherits, without its siblings.
            for (auto ancestor = lineage.rbegin() + 1; ancestor != lineage.rend(); ++ancestor) {
                Node wrapper{"g", (*ancestor)->attributes, {}, "", (*ancestor)->file, (*ancestor)->line};
                wrapper.Add(std::move(content));
                content = std::move(wrapper);
            }
            Node defs{"defs", {}, drawing.styles};
            std::set<std::string_view> seen;
            GatherReferences(content, seen, defs);
            // Only blurs that the content refers to are gathered in `defs`. Enlarging widens the
            // margin but shrinking does not reduce it: a deviation of 5 gives 4 * 5 * 2 = 40 at
            // scale 2, and still 20 at scale 0.5.
            cutout.bleed = BleedOf(defs) * std::max(1.0, glm::length(Point(toDrawing[0])));
            cutout.elements =
                fmt::format(R"({}<g transform="{}">{}</g>)", defs.ToXml(), ToTransform(toPicture), content.ToXml());
            return cutout;
        });
    }

    /// Reads the box and the border, which are written in the element's own coordinates.
    static void ReadFrame(const Node& element, const Matrix& toPicture, Cutout& cutout) {
        if (const std::string* box = element.Find("box")) {
            const std::vector<double> v = ToNumbers(*box, 4, 4);
            const Point corners[] = {Apply(toPicture, {v[0], v[1]}), Apply(toPicture, {v[0] + v[2], v[1] + v[3]})};
            cutout.box = Box::Around(corners);
            if (cutout.box->Size().x <= 0 || cutout.box->Size().y <= 0) throw std::runtime_error("the box is empty");
        }
        if (const std::string* border = element.Find("border")) {
            std::vector<double> v = ToNumbers(*border, 1, 4);
            if (v.size() == 3) throw std::runtime_error("a border is one number, two or four");
            while (v.size() < 4) v.push_back(v[v.size() < 2 ? 0 : v.size() - 2]);
            // In a mirrored picture the left border ends up on the right, so the widths change
            // places with the sides.
            if (toPicture[0].x < 0) std::swap(v[0], v[2]);
            if (toPicture[1].y < 0) std::swap(v[1], v[3]);
            const Point scale = glm::abs(Point(toPicture[0].x, toPicture[1].y));
            cutout.border = glm::dvec4(v[0], v[3], v[2], v[1]) * glm::dvec4(scale, scale);
        }
    }

    static double BleedOf(const Node& node) {
        double bleed = 0;
        for (const Node& child : node.children) bleed = std::max(bleed, BleedOf(child));
        for (const double radius : ToNumbers(node.Get("stdDeviation"), 0, 2)) bleed = std::max(bleed, 4 * radius);
        return bleed;
    }

    const Drawing& drawing;
    std::map<std::string, bool> visibility;
    std::multimap<std::string, const Node*, std::less<>> byId;
    std::vector<Part> parts;
    std::set<std::string> names;
    int visited = 0;
};

}  // namespace

std::vector<Cutout> CutParts(const Drawing& drawing) {
    return Cutter(drawing, {}).Parts();
}

// Part names are not checked on this path, because Collect does not run; an entry applies to every
// part that bears its name.
Cutout CutWhole(const Drawing& drawing, const std::map<std::string, bool>& visibility) {
    return Cutter(drawing, visibility).Whole();
}

}  // namespace tools::inline bake
