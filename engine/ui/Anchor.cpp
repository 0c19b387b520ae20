/*
 * Reads anchors and insets from content, choosing the form by the kind of value: a list of
 * numbers, a name or number, or for insets a map of edges. Each successful read replaces the whole
 * target, so nothing of its former value remains.
 */
#include "engine/ui/Anchor.h"

#include <string_view>

namespace engine::inline content {
namespace {

struct NamedAnchor {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr NamedAnchor NAMED_ANCHORS[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"stretch", 0, 0, 1, 1},
    {"stretch-x", 0, 0.5f, 1, 0.5f},    {"stretch-y", 0.5f, 0, 0.5f, 1},
    {"stretch-top", 0, 1, 1, 1},        {"stretch-bottom", 0, 0, 1, 0},
    {"stretch-left", 0, 0, 0, 1},       {"stretch-right", 1, 0, 1, 1},
};

}  // namespace

void Codec<Anchor>::Read(Anchor& target, const Value& value, const Reader&) {
    if (value.IsList()) {
        const auto shares = ReadAs<std::vector<float>>(value);
        if (shares.size() != 2 && shares.size() != 4) value.Fail("expected [x, y] or [minX, minY, maxX, maxY]");
        // Counting from the back serves both lengths: [0.5, 1] uses indices 0 and 1 twice, so min
        // equals max, while four numbers take the second corner from indices 2 and 3.
        target = {{shares[0], shares[1]}, {shares[shares.size() - 2], shares.back()}};
        return;
    }
    std::vector<std::string_view> names;
    for (const auto& [name, minX, minY, maxX, maxY] : NAMED_ANCHORS) {
        if (name == value.AsText()) {
            target = {{minX, minY}, {maxX, maxY}};
            return;
        }
        // Names are gathered on the way, so that a failed search can report with the full list.
        names.push_back(name);
    }
    codec::FailUnknownMember(value, names);
}

void Codec<Insets>::Read(Insets& target, const Value& value, const Reader&) {
    if (value.IsMap()) {
        value.AllowOnly({"left", "right", "top", "bottom"});
        // Edges left out become 0.
        const auto edge = [&value](std::string_view key) { return value.Find(key) ? value.At(key).AsFloat() : 0; };
        target = {edge("left"), edge("right"), edge("top"), edge("bottom")};
    } else {
        const Vec2 both = value.IsList() ? ReadAs<Vec2>(value) : Vec2(value.AsFloat());
        // 20 gives 20 on all edges; [20, 10] gives 20 left and right, 10 top and bottom.
        target = {both.x, both.x, both.y, both.y};
    }
}

}  // namespace engine::inline content
