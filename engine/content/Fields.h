#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/content/Value.h"

namespace engine::inline core {
class Object;
class Tracked;
}  // namespace engine::inline core

namespace engine::inline content {

/// The setting in which a value is read.
struct Reader {
    /// The object from which references to other objects are looked up, if any.
    Object* scope = nullptr;
    /// Stored and received records may have unknown keys and lack required ones; content may not.
    bool tolerant = false;
};

/// Gives the copy of an object or component that was copied along with the one being relinked, else nothing.
using Relinker = std::function<Tracked*(const Tracked&)>;

/// Says how a `T` is read. Specialise it for a new kind of field, with
///     static void Read(T&, const Value&, const Reader&);
///     static Value Write(const T&);                  // if it can be saved
///     static void Relink(T&, const Relinker&);       // if it holds handles
template <class T>
struct Codec;

/// The operations on one type of field.
struct FieldType {
    void (*read)(void* field, const Value&, const Reader&);
    Value (*write)(const void* field);
    void (*copy)(void* to, const void* from);
    void (*relink)(void* field, const Relinker&);
};

template <class T>
void ReadInto(T& target, const Value& value, const Reader& reader = {}) {
    Codec<T>::Read(target, value, reader);
}

template <class T>
T ReadAs(const Value& value, const Reader& reader = {}) {
    T result{};
    ReadInto(result, value, reader);
    return result;
}

template <class T>
Value ToValue(const T& source) {
    if constexpr (requires { Codec<T>::Write(source); }) {
        return Codec<T>::Write(source);
    } else {
        throw ContentError("this kind of field cannot be saved");
    }
}

template <class T>
void Relink(T& target, const Relinker& relinker) {
    if constexpr (requires { Codec<T>::Relink(target, relinker); }) Codec<T>::Relink(target, relinker);
}

template <class T>
inline constexpr FieldType FIELD_TYPE = {
    .read = [](void* field, const Value& value,
               const Reader& reader) { ReadInto(*static_cast<T*>(field), value, reader); },
    .write = [](const void* field) { return ToValue(*static_cast<const T*>(field)); },
    .copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    .relink = [](void* field, const Relinker& relinker) { Relink(*static_cast<T*>(field), relinker); },
};

/// What a `Describe(Fields&)` declares its fields to. Loading, saving, copying and checking all go through that one
/// declaration, so it must do nothing else. A key whose value is null counts as absent.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* address;
        const FieldType& type;
        bool required;
    };

    using BoundMethod = std::function<void(const Value& argument)>;

    virtual ~Fields() = default;

    template <class T>
    void Required(std::string_view name, T& field) {
        Visit({name, &field, FIELD_TYPE<T>, true});
    }

    /// Keeps its value when content is silent.
    template <class T>
    void Optional(std::string_view name, T& field) {
        Visit({name, &field, FIELD_TYPE<T>, false});
    }

    /// Offers a method to `Actions` under this name.
    void Method(std::string_view name, std::function<void()> method);

    /// Offers a method whose argument content supplies.
    template <class Argument>
    void MethodWith(std::string_view name, std::function<void(Argument)> method) {
        if (!WantsMethod(name)) return;
        Offer(
            [method = std::move(method)](const Value& argument) { method(ReadAs<std::decay_t<Argument>>(argument)); });
    }

protected:
    virtual void Visit(const Field&) {}
    virtual bool WantsMethod(std::string_view) const { return false; }
    virtual void Offer(BoundMethod) {}
};

/// Anything with `Describe(Fields&)`: components, data assets and saved records.
template <class T>
concept Described = requires(T& described, Fields& fields) { described.Describe(fields); };

/// Something described, of whatever type.
class Description {
public:
    template <Described T>
    Description(T& described)
        : subject(&described),
          describe([](void* subject, Fields& fields) { static_cast<T*>(subject)->Describe(fields); }) {}

    void Read(const Value& map, const Reader& reader) const;
    /// A map of all fields, in declared order.
    Value Write() const;
    void Relink(const Relinker& relinker) const;
    /// `other` must be of the same class.
    void CopyFrom(const Description& other) const;
    /// Empty if no such method is offered.
    Fields::BoundMethod FindMethod(std::string_view name) const;

private:
    void ForEachField(const std::function<void(const Fields::Field&)>& visit) const;

    void* subject;
    void (*describe)(void*, Fields&);
};

}  // namespace engine::inline content

// Whoever declares fields needs these.
#include "engine/content/Codecs.h"  // IWYU pragma: export
