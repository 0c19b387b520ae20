/*
 * Chooses by type how a field is read from content, written to a record and relinked after its
 * object is copied. Codecs of containers hand their items on to the codec of the item type, so
 * types such as a map of vectors of handles work without code of their own. Simple types are only
 * declared here and have their bodies in Codecs.cpp. Relink passes through containers and
 * described types until it reaches a Handle, where the pointer is changed.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

/// How the common types of field are spelt; see docs/content/scenes.md.
namespace engine::inline content {

// Holds only for an exact match, with no conversions, so int and int64_t need separate entries. It
// keeps these codecs apart from those for enums and described types.
template <class T, class... Candidates>
concept OneOf = (std::is_same_v<T, Candidates> || ...);

template <OneOf<bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, Value> T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reader& reader);
    static Value Write(const T& source);
};

// These types can be read but have no Write.
template <OneOf<Rect, Curve, Gradient> T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reader& reader);
};

namespace codec {
// Marked as never returning because callers rely on it: `Named` below ends with this call and has
// no value to return after it.
[[noreturn]] void FailUnknownMember(const Value& value, const std::vector<std::string_view>& members);
[[noreturn]] void FailNoComponent(const Value& reference, const std::type_info& type);
}  // namespace codec

/// By name in content. Records store the number, which need not be a member's.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& target, const Value& value, const Reader& reader) {
        if constexpr (NamedEnum<E>) {
            // A number is accepted only from a tolerant reader, or for an enum without named
            // members. It is cast without a check against the members.
            if (!reader.tolerant || !value.IsNumber()) {
                target = Named(value);
                return;
            }
        }
        target = static_cast<E>(value.AsInt());
    }

    // Storing the number means that renaming a member leaves old records valid, but renumbering
    // one changes what they mean. For an enum with names, only a tolerant reader takes the number
    // back.
    static Value Write(E source) { return ToValue(static_cast<int>(source)); }

private:
    static E Named(const Value& value) {
        if (const auto member = ParseEnum<E>(value.AsText())) return *member;
        std::vector<std::string_view> names;
        names.reserve(ENUM_MEMBERS<E>.size());
        for (const auto& member : ENUM_MEMBERS<E>) names.push_back(member.name);
        codec::FailUnknownMember(value, names);
    }
};

template <Described T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reader& reader) { Description(target).Read(value, reader); }
    // A Description works on a mutable object because it also serves Read. The cast is valid only
    // as long as writing leaves the source unchanged.
    static Value Write(const T& source) { return Description(const_cast<T&>(source)).Write(); }
    static void Relink(T& target, const Relinker& relinker) { Description(target).Relink(relinker); }
};

/// In content, a single word or number may stand for a list of one.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& value, const Reader& reader) {
        target.clear();
        // A tolerant reader skips this shortcut and goes on to ask the value for its items.
        if (value.IsScalar() && !reader.tolerant) return target.push_back(ReadAs<T>(value, reader));
        // A null item becomes a default one and is not dropped, so later items keep their places
        // and an array still gets its full count: `[1, null, 3]` gives three.
        for (const Value& item : value.Items()) target.push_back(item.IsNull() ? T{} : ReadAs<T>(item, reader));
    }

    static Value Write(const std::vector<T>& source) {
        Value list(Value::Kind::List);
        for (const T& item : source) list.Items().push_back(ToValue(item));
        return list;
    }

    static void Relink(std::vector<T>& target, const Relinker& relinker) {
        // Numbers and enums hold no handles. The test also keeps the loop from being compiled for
        // `std::vector<bool>`, whose items cannot be bound to `bool&`.
        if constexpr (std::is_class_v<T>) {
            for (T& item : target) content::Relink(item, relinker);
        }
    }
};

template <class T, size_t COUNT>
struct Codec<std::array<T, COUNT>> {
    static void Read(std::array<T, COUNT>& target, const Value& value, const Reader& reader) {
        // Everything is read into a vector first, so a wrong count or a bad item leaves the target
        // untouched.
        const auto items = ReadAs<std::vector<T>>(value, reader);
        if (items.size() != COUNT) value.Fail("expected a list of " + std::to_string(COUNT));
        std::copy(items.begin(), items.end(), target.begin());
    }

    static Value Write(const std::array<T, COUNT>& source) {
        return ToValue(std::vector(source.begin(), source.end()));
    }

    static void Relink(std::array<T, COUNT>& target, const Relinker& relinker) {
        for (T& item : target) content::Relink(item, relinker);
    }
};

/// Keys are texts, numbers or enums.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static void Read(std::map<Key, T, Order>& target, const Value& value, const Reader& reader) {
        target.clear();
        for (const auto& [key, item] : value.Entries()) {
            // The key's text is wrapped as a value so that the key type's own codec can parse it,
            // for instance as an enum member. A null item still adds its key, with a default
            // value.
            T& added = target[ReadAs<Key>(Value::Plain(key, item.Where()), reader)];
            if (!item.IsNull()) ReadInto(added, item, reader);
        }
    }

    static Value Write(const std::map<Key, T, Order>& source) {
        Value map(Value::Kind::Map);
        for (const auto& [key, item] : source) map.Set(ToValue(key).AsText(), ToValue(item));
        return map;
    }

    static void Relink(std::map<Key, T, Order>& target, const Relinker& relinker) {
        // Only the values are relinked; the keys are const within the map.
        for (auto& [key, item] : target) content::Relink(item, relinker);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, const Reader& reader) {
        target = ReadAs<T>(value, reader);
    }

    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }

    static void Relink(std::optional<T>& target, const Relinker& relinker) {
        if (target) content::Relink(*target, relinker);
    }
};

/// The object that a reference means: "." is the scope itself and ".." its parent. Any other name or path
/// ("Hud/Coins") is looked for below the scope, then below each ancestor in turn, so the nearest match wins.
Object& ResolveReference(const Value& reference, const Reader& reader);

/// A reference to an object, or to its component of type `T`.
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& target, const Value& value, const Reader& reader) {
        Object& object = ResolveReference(value, reader);
        if constexpr (std::is_same_v<T, Object>) {
            target = object;
        } else {
            // A missing component is an error at load, not an empty handle that would surface
            // later.
            target = object.GetComponent<T>();
            if (!target) codec::FailNoComponent(value, typeid(T));
        }
    }

    static void Relink(Handle<T>& target, const Relinker& relinker) {
        // The relinker gives the copy that corresponds to the object pointed at. When it gives
        // null, the handle stays as it is, so a reference to something that was not copied still
        // points to the original.
        if (Tracked* copy = target ? relinker(dynamic_cast<const Tracked&>(*target)) : nullptr) {
            target = dynamic_cast<T*>(copy);
        }
    }
};

}  // namespace engine::inline content
