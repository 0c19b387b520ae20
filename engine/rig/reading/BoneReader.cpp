/*
 * Builds a rig's bones in two stages. Sheet parts and listed entries are first gathered as drafts,
 * which later entries may amend in any order. Finish then splits each draft into the links of its
 * chain, adds the missing targets for 'reach', and places the bones so that parents come before
 * their children. Drafts point into the values and parts they were read from, so those have to
 * stay alive until Finish, which moves the bones out and is called once.
 */
#include "engine/rig/reading/BoneReader.h"

#include "engine/rig/clips/Syntax.h"

namespace engine::inline rig {
namespace {

/// Beyond this the springs' steps are too coarse to be stable.
constexpr float MAX_SPRING_FREQUENCY = 12;

// A plain true gives a spring with default settings and false gives none; a map replaces just the
// settings it names. The amount alone may be zero or negative.
std::optional<BoneSpring> ReadSpring(const Value& value) {
    if (!value.IsMap()) return value.AsBool() ? std::optional(BoneSpring{}) : std::nullopt;
    value.AllowOnly({"frequency", "damping", "amount", "limit"});
    BoneSpring spring;
    if (const Value* frequency = value.Find("frequency")) spring.frequency = ReadPositive(*frequency);
    if (const Value* damping = value.Find("damping")) spring.damping = ReadPositive(*damping);
    if (const Value* limit = value.Find("limit")) spring.limit = ReadPositive(*limit);
    spring.amount = ReadNumber(value, "amount", spring.amount);
    if (spring.frequency > MAX_SPRING_FREQUENCY)
        value.Fail(fmt::format("a spring's frequency is {} at most", MAX_SPRING_FREQUENCY));
    return spring;
}

}  // namespace

// The root is the first draft, which Finish relies on. Its empty parent is what Place reads as
// having none.
BoneReader::BoneReader(Sheets& sheets, Vec2 origin) : sheets(sheets) {
    drafts.push_back({.bone = {.name = "root", .pivot = origin}, .parent = ""});
}

BoneReader::Draft* BoneReader::Find(std::string_view name) {
    const auto found = std::ranges::find_if(drafts, [&](const Draft& draft) { return draft.bone.name == name; });
    return found == drafts.end() ? nullptr : &*found;
}

// The first draft of a name wins, so a part never overwrites a bone that is already there.
void BoneReader::AddPart(const SheetPicture& part, std::string parent) {
    if (Find(part.name)) return;
    drafts.push_back(
        {.bone = {.name = part.name, .pivot = Sheets::Pivot(part)}, .parent = std::move(parent), .part = &part});
}

// An entry for a known bone changes just what it mentions. Anything but a map is read as the
// bone's pivot, so a new bone needs 'at' only when it is written as a map.
void BoneReader::AddListed(const Value& map) {
    for (const auto& [name, value] : map.Entries()) {
        Draft* draft = Find(name);
        if (!draft) {
            if (value.IsMap() && !value.Find("at")) value.Fail(fmt::format("the new bone '{}' needs an 'at'", name));
            draft = &drafts.emplace_back(Draft{.bone = {.name = name}});
        }
        draft->source = &value;
        if (value.IsMap())
            Amend(*draft, value);
        else
            ReadPivot(*draft, value);
    }
}

// A list is a point and leaves an earlier part in place, which can still supply the tip. Anything
// else names a part, which gives the pivot and replaces the draft's part.
void BoneReader::ReadPivot(Draft& draft, const Value& at) {
    if (!at.IsList()) draft.part = &sheets.Part(at);
    draft.bone.pivot = at.IsList() ? ReadPoint(at) : Sheets::Pivot(*draft.part);
}

// Chain, reach and knee are kept unread, since they depend on the final pivot and on each other;
// MakeLinks and its helpers read them. AllowOnly has rejected unknown keys, so the last branch can
// only be 'knee'.
void BoneReader::Amend(Draft& draft, const Value& map) {
    map.AllowOnly({"parent", "at", "x", "y", "rotate", "scale", "chain", "spring", "reach", "knee", "level"});
    Bone& bone = draft.bone;
    for (const auto& [key, value] : map.Entries()) {
        if (key == "parent")
            draft.parent = value.AsText();
        else if (key == "at")
            ReadPivot(draft, value);
        else if (key == "x")
            bone.setupOffset.x = value.AsFloat();
        else if (key == "y")
            bone.setupOffset.y = value.AsFloat();
        else if (key == "rotate")
            bone.setupRotation = value.AsFloat();
        else if (key == "scale")
            bone.setupScale = ReadScale(value);
        else if (key == "spring")
            bone.spring = ReadSpring(value);
        else if (key == "level")
            bone.level = value.AsBool();
        else if (key == "chain")
            draft.chain = &value;
        else if (key == "reach")
            draft.reach = &value;
        else
            draft.knee = &value;
    }
}

// Gives the tip of each link, without the pivot that the chain starts from. A number divides the
// line from the pivot to the far side of the part evenly: from (0, 0) to (0, 30), a chain of 3
// gives (0, 10), (0, 20) and (0, 30).
std::vector<Vec2> BoneReader::ChainPoints(const Draft& draft) {
    std::vector<Vec2> points;
    if (draft.chain && draft.chain->IsList()) {
        for (const Value& point : draft.chain->Items()) points.push_back(ReadPoint(point));
        return points;
    }
    const std::optional<Vec2> tip = draft.part ? Sheets::FarSide(*draft.part) : std::nullopt;
    // Chain, reach and spring are set through AddListed, so `source` is set whenever this fails. A
    // bone with none of them may have no tip and ends at its own pivot.
    if (!tip && (draft.chain || draft.reach || draft.bone.spring))
        draft.source->Fail(
            fmt::format("'{}' has no part to take its tip from: give it a 'chain' of points", draft.bone.name));
    // The cap keeps a huge number within an int, yet one above the limit, so that MakeLinks still
    // rejects it. A number below 1 becomes 0 and is rejected there too.
    const int count = draft.chain ? static_cast<int>(std::min(ReadPositive(*draft.chain), Bone::MAX_CHAIN + 1.f)) : 1;
    for (int i = 1; i <= count; ++i)
        points.push_back(glm::mix(draft.bone.pivot, tip.value_or(draft.bone.pivot), static_cast<float>(i) / count));
    return points;
}

// The first link is the drafted bone itself. Later ones begin at the tip before them and take over
// just the spring, with numbered names: 'tail' with three points makes 'tail', 'tail2' and
// 'tail3'.
void BoneReader::MakeLinks(Draft& draft) {
    const std::vector<Vec2> points = ChainPoints(draft);
    const size_t longest = draft.reach ? 3 : Bone::MAX_CHAIN;
    // Without a 'chain' there is exactly one point, so `draft.chain` is set whenever this fails.
    if (points.empty() || points.size() > longest)
        draft.chain->Fail(fmt::format("this chain may have 1 to {} bones", longest));

    for (const Vec2& point : points) {
        Bone link = draft.bone;
        if (!draft.links.empty())
            link = {.name = fmt::format("{}{}", link.name, draft.links.size() + 1),
                    .pivot = draft.links.back().tip,
                    .spring = link.spring};
        link.tip = point;
        if (draft.chain && link.tip == link.pivot) draft.chain->Fail("two points of this chain are the same");
        draft.links.push_back(std::move(link));
    }
    Bone& first = draft.links[0];
    first.chainLength = static_cast<int>(points.size());
    if (points.size() < 2) return;

    // A hanging leg whose knee points to the right turns clockwise at it.
    const Vec2 upper = points[0] - first.pivot, lower = points[1] - points[0];
    // The sign of the cross product tells the side of the bend. With y pointing down, (5, 10)
    // followed by (-5, 10) gives 100, a knee to the right, which matches the 1 for "right" below.
    // A written 'knee' overrides it.
    first.bendDirection = Sign(upper.x * lower.y - upper.y * lower.x);
    if (!draft.knee) return;
    if (draft.knee->AsText() != "left" && draft.knee->AsText() != "right")
        draft.knee->Fail("a knee points left or right");
    first.bendDirection = draft.knee->AsText() == "right" ? 1 : -1;
}

// Makes a bone for the target unless a draft has that name. It sits at the tip of the second link,
// or of the first if there is just one, so a third link lies beyond the reached point.
void BoneReader::MakeReachTarget(const Draft& draft) {
    if (!draft.reach || Find(draft.reach->AsText())) return;
    const Vec2 end = draft.links[std::min<size_t>(draft.links.size(), 2) - 1].tip;
    drafts.push_back({.bone = {.name = draft.reach->AsText(), .pivot = end}, .source = draft.reach});
}

std::vector<Bone> BoneReader::Finish() {
    if (const Draft& root = drafts[0]; !root.parent.empty() || root.reach) root.source->Fail("'root' hangs on nothing");
    // By index, as reach targets are added on the way.
    for (size_t i = 0; i < drafts.size(); ++i) {
        // The links come first, as the target's place is taken from them. Targets added here are
        // visited by this same loop and get links of their own.
        MakeLinks(drafts[i]);
        MakeReachTarget(drafts[i]);
    }
    // This waits until every reach target has been added, as a numbered link could share its name
    // too. The first link is skipped because it is the draft itself.
    for (const Draft& draft : drafts) {
        for (const Bone& link : std::span(draft.links).subspan(1))
            if (Find(link.name)) draft.chain->Fail(fmt::format("this chain makes a second bone '{}'", link.name));
    }
    for (const Draft& draft : drafts) Place(draft.bone.name, draft.source);
    return std::move(bones);
}

// Places a bone's parent and reach target before the bone, so a parent's index is lower than its
// child's. `placing` marks drafts still in progress; meeting one again means a loop, as when two
// bones are each other's parent. A name may also be a later link: the parent 'tail2' places the
// whole chain of 'tail'.
int BoneReader::Place(std::string_view name, const Value* where) {
    const auto draft = std::ranges::find_if(
        drafts, [&](const Draft& candidate) { return std::ranges::count(candidate.links, name, &Bone::name) > 0; });
    if (draft == drafts.end()) where->Fail(fmt::format("there is no bone '{}'", name));
    if (draft->placing) where->Fail(fmt::format("the bone '{}' depends on itself", name));

    if (!draft->placed) {
        draft->placing = true;
        if (draft->source) where = draft->source;
        int parent = draft->parent.empty() ? Bone::NONE : Place(draft->parent, where);
        if (draft->reach) draft->links[0].reachTarget = Place(draft->reach->AsText(), where);
        // The first link hangs on the draft's parent, each later one on the link just added.
        for (const Bone& link : draft->links) {
            bones.emplace_back(link).parent = parent;
            parent = static_cast<int>(bones.size()) - 1;
        }
        draft->placing = false;
        draft->placed = true;
    }
    // Searched by name, since the bone may have been placed earlier or lie in the middle of a
    // chain.
    return static_cast<int>(std::ranges::find(bones, name, &Bone::name) - bones.begin());
}

}  // namespace engine::inline rig
