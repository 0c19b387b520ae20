/*
 * Converts between content values and the engine's basic types, and finds the objects that
 * references name. Vectors and colours share ReadParts and WriteParts, which treat them as a row
 * of floats with a name for each place. Curves and gradients choose their form by the shape of the
 * value: scalar, list or map. A tolerant reader accepts more, such as unknown keys and fractions
 * for whole numbers. References are searched for from the reader's scope outwards.
 */
#include "engine/content/Codecs.h"

#include <fmt/ranges.h>

#include <span>

#include "engine/core/TypeName.h"

namespace engine::inline content {
namespace {

// The place of a name here is the index of its float, so the order must match that of the members
// in the vector types.
constexpr std::array<std::string_view, 4> AXES = {"x", "y", "z", "w"};
constexpr std::array<std::string_view, 4> CHANNELS = {"r", "g", "b", "a"};

/// Reads `[x, y]`, `{x: 1, y: 2}` or one number for all; what a list or map leaves out keeps its value.
void ReadParts(std::span<float> parts, const std::array<std::string_view, 4>& names, const Value& value,
               const Reader& reader) {
    if (value.IsScalar()) {
        std::ranges::fill(parts, value.AsFloat());
    } else if (value.IsList()) {
        const auto& items = value.Items();
        // A list may be short, but not shorter than two: `[1, 2]` read into a Vec4 leaves z and w
        // as they were.
        if (items.size() < 2 || items.size() > parts.size())
            value.Fail(fmt::format("expected {} numbers", parts.size()));
        for (size_t i = 0; i < items.size(); ++i) parts[i] = items[i].AsFloat();
    } else {
        for (const auto& [key, part] : value.Entries()) {
            const auto index = static_cast<size_t>(std::ranges::find(names, key) - names.begin());
            // An unknown key gives index 4, past the end of any span used here. The same test
            // refuses a known name that the type lacks: "z" gives 2, which a Vec2 with its two
            // parts does not have.
            if (index < parts.size()) {
                parts[index] = part.AsFloat();
            } else if (!reader.tolerant) {
                part.Fail(fmt::format("unknown key '{}'", key));
            }
        }
    }
}

Value WriteParts(std::span<const float> parts, const std::array<std::string_view, 4>& names) {
    Value map(Value::Kind::Map);
    for (size_t i = 0; i < parts.size(); ++i) map.Set(names.at(i), ToValue(parts[i]));
    return map;
}

Color ReadColor(const Value& value, const Reader& reader) {
    // Scalars are taken first, so a lone number is parsed as colour text and does not fill all
    // four channels.
    if (value.IsScalar()) {
        const auto color = Color::Parse(value.AsText());
        if (!color) value.Fail("expected a colour such as \"#ff86c0\"");
        return *color;
    }
    // Channels that are left out count as 1: `[0.5, 0, 0]` is opaque, and `{r: 0}` keeps green,
    // blue and alpha full.
    std::array<float, 4> parts = {1, 1, 1, 1};
    ReadParts(parts, CHANNELS, value, reader);
    return {parts[0], parts[1], parts[2], parts[3]};
}

/// Checks that `[time, ...]` is long enough and comes in order, and gives its items.
const std::vector<Value>& TimedItems(const Value& key, size_t mostItems, float& lastTime) {
    const auto& items = key.Items();
    if (items.size() < 2 || items.size() > mostItems) key.Fail("expected [time, value]");
    // `lastTime` receives this key's time while the old one is compared with it, and the callers
    // then use it as the time of the key. Equal times pass, which allows a sudden step.
    if (std::exchange(lastTime, items[0].AsFloat()) > items[0].AsFloat()) key.Fail("times must not go backwards");
    return items;
}

Curve ReadCurve(const Value& value) {
    // A number is a constant curve and a word names an ease. A list holds just the keys; a map can
    // add `wrap` and `linear`.
    if (value.IsScalar()) return value.IsNumber() ? Curve::Constant(value.AsFloat()) : Curve(ReadAs<Ease>(value));
    if (value.IsMap()) value.AllowOnly({"keys", "wrap", "linear"});
    std::vector<Curve::Key> keys;
    float lastTime = -UNLIMITED;
    for (const Value& key : (value.IsMap() ? value.At("keys") : value).Items()) {
        // A key is `[time, value, inSlope, outSlope]`, and slopes that are left out keep the
        // defaults of Curve::Key.
        const auto& items = TimedItems(key, 4, lastTime);
        keys.push_back({lastTime, items[1].AsFloat()});
        if (items.size() > 2) keys.back().inSlope = items[2].AsFloat();
        if (items.size() > 3) keys.back().outSlope = items[3].AsFloat();
    }
    if (value.IsList()) return Curve(keys);
    const CurveWrap wrap = value.Find("wrap") ? ReadAs<CurveWrap>(value.At("wrap")) : CurveWrap::Clamp;
    return value.Find("linear") && value.At("linear").AsBool() ? Curve::Linear(keys, wrap) : Curve(keys, wrap);
}

Gradient ReadGradient(const Value& value) {
    // A list that starts with a number, as `[1, 0.5, 0]` does, is one colour and not a row of
    // stops. An empty list goes the same way and is refused there, so `items` below has at least
    // one stop.
    if (!value.IsList() || value.Items().empty() || value.Items()[0].IsNumber()) return ReadAs<Color>(value);
    std::vector<Gradient::Stop> stops;
    const auto& items = value.Items();
    float lastTime = -UNLIMITED;
    for (const Value& stop : items) {
        if (stop.IsScalar()) {
            // Stops without a time are spread evenly by their place: three of them stand at 0, 0.5
            // and 1.
            stops.push_back({InverseLerp(0, items.size() - 1.f, stops.size()), ReadAs<Color>(stop)});
        } else {
            const auto& timed = TimedItems(stop, 2, lastTime);
            stops.push_back({lastTime, ReadAs<Color>(timed[1])});
        }
    }
    return Gradient(std::move(stops));
}

/// Always with a decimal point or an exponent, so that a reader sees a float.
template <class T>
std::string FloatText(T number) {
    // 3 becomes "3.0", while 1e+20 is left as it is. Infinity and NaN are written as "0.0".
    const std::string text = fmt::format("{}", std::isfinite(number) ? number : 0);
    return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

Object* Follow(Object* from, std::string_view path) {
    while (from && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the length is capped at what is left. With
        // "../Hud", three characters go first and then the remaining three.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        from = step == "." ? from : step == ".." ? from->Parent() : from->FindDescendant(step);
    }
    return from;
}

/// Searches these trees level by level for the start of the path, leaving out one that was searched before.
Object* FindNearest(std::vector<Object*> queue, const Object* searched, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    // The queue grows during the walk, hence the index: an iterator would not survive the
    // insertions. An object whose name fits but whose rest of the path leads nowhere does not stop
    // the search, and its children are queued too.
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* const next = queue[i];
        if (Object* found = next->Name() == first ? Follow(next, rest) : nullptr) return found;
        if (next != searched) queue.insert(queue.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

Object* FindReferred(Object& scope, std::string_view path) {
    // A path that starts with a dot is followed step by step from the scope, with no search
    // through the ancestors.
    if (path.starts_with('.')) return Follow(&scope, path);
    const Object* searched = nullptr;
    // Each round steps up to the parent and remembers the tree just left, which FindNearest then
    // does not descend into again. The scope's own name is first tested when its parent's children
    // are searched.
    for (const Object* around = &scope; around; searched = std::exchange(around, around->Parent())) {
        if (Object* found = FindNearest(around->Children(), searched, path)) return found;
    }
    // Its own root comes before any other of that name, such as an earlier copy of the same template.
    Object* const root = &scope.Root();
    // No parent lists the root among its children, so the loop never tested its name. Passing it
    // as `searched` too tests it alone.
    Object* found = FindNearest({root}, root, path);
    return found ? found : FindNearest(Object::Roots(), root, path);
}

}  // namespace

template <OneOf<bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, Value> T>
void Codec<T>::Read(T& target, const Value& value, const Reader& reader) {
    if constexpr (std::is_same_v<T, bool>) {
        target = reader.tolerant && value.IsNumber() ? value.AsDouble() != 0 : value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        const bool fraction = reader.tolerant && value.AsText().find('.') != std::string::npos;
        // A tolerant reader cuts the fraction off towards zero: 2.9 is read as 2 and -2.9 as -2.
        const Value whole = fraction ? Value::Plain(fmt::format("{:.0f}", std::trunc(value.AsDouble()))) : value;
        target = static_cast<T>(std::is_same_v<T, int> ? whole.AsInt() : whole.AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        target = static_cast<T>(value.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = value.AsText();
    } else if constexpr (std::is_same_v<T, Color>) {
        target = ReadColor(value, reader);
    } else if constexpr (std::is_same_v<T, Value>) {
        target = value;
    } else {
        // Reads the vector as an array that starts at `x`, so the vector types must consist of
        // floats alone, in the order of AXES.
        ReadParts({&target.x, sizeof(T) / sizeof(float)}, AXES, value, reader);
    }
}

template <OneOf<bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, Value> T>
Value Codec<T>::Write(const T& source) {
    if constexpr (std::is_integral_v<T>) {
        // Covers bool as well, which is written as true or false.
        return Value::Plain(fmt::format("{}", source));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Value::Plain(FloatText(source));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Value::Text(source);
    } else if constexpr (std::is_same_v<T, Color>) {
        return WriteParts(std::array{source.r, source.g, source.b, source.a}, CHANNELS);
    } else if constexpr (std::is_same_v<T, Value>) {
        return source;
    } else {
        return WriteParts({&source.x, sizeof(T) / sizeof(float)}, AXES);
    }
}

template <OneOf<Rect, Curve, Gradient> T>
void Codec<T>::Read(T& target, const Value& value, const Reader&) {
    if constexpr (std::is_same_v<T, Rect>) {
        // Takes exactly four numbers; the array's codec refuses any other count.
        const auto edges = ReadAs<std::array<float, 4>>(value);
        target = {{edges[0], edges[1]}, {edges[2], edges[3]}};
    } else if constexpr (std::is_same_v<T, Curve>) {
        target = ReadCurve(value);
    } else {
        target = ReadGradient(value);
    }
}

// The bodies of Read and Write stand in this file, so a type added to a list in Codecs.h also
// needs its line here, or code that uses it will not link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Color>;
template struct Codec<Value>;
template struct Codec<Rect>;
template struct Codec<Curve>;
template struct Codec<Gradient>;

void codec::FailUnknownMember(const Value& value, const std::vector<std::string_view>& members) {
    value.Fail(fmt::format("expected one of {}", fmt::join(members, ", ")));
}

void codec::FailNoComponent(const Value& reference, const std::type_info& type) {
    reference.Fail(fmt::format("the object '{}' has no {}", reference.AsText(), TypeName(type)));
}

Object& ResolveReference(const Value& reference, const Reader& reader) {
    // Without a scope no reference can be resolved, so it fails just as an unknown name does.
    Object* found = reader.scope ? FindReferred(*reader.scope, reference.AsText()) : nullptr;
    if (!found) reference.Fail(fmt::format("there is no object '{}'", reference.AsText()));
    return *found;
}

}  // namespace engine::inline content
