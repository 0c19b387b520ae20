/*
 * Carries out reading, writing, relinking, copying and method lookup by running an object's
 * describe function against a visitor. No list of fields is kept between calls: each operation
 * walks the declaration anew and uses the field addresses only while that walk runs. One visitor
 * hands each field to a callback and ignores methods; the other ignores fields and picks out a
 * method by name.
 */
#include "engine/content/Fields.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace engine::inline content {
namespace {

class FieldVisitor final : public Fields {
public:
    explicit FieldVisitor(const std::function<void(const Field&)>& visit) : visit(visit) {}

private:
    void Visit(const Field& field) override { visit(field); }

    // Held by reference, so the visitor must not outlive the callback it was given.
    const std::function<void(const Field&)>& visit;
};

class MethodFinder final : public Fields {
public:
    explicit MethodFinder(std::string_view wanted) : wanted(wanted) {}

    // If a name is offered twice, the later method replaces the earlier.
    BoundMethod found;

private:
    bool WantsMethod(std::string_view name) const override { return name == wanted; }
    void Offer(BoundMethod method) override { found = std::move(method); }

    std::string_view wanted;
};

void ReadField(const Fields::Field& field, const Value& value, const Reader& reader) {
    try {
        field.type.read(field.address, value, reader);
    } catch (const ContentError& error) {
        // Already located by a nested value, so it passes unchanged instead of gaining a prefix
        // from each field around it.
        if (error.IsLocated()) throw;
        value.Fail(fmt::format("{}: {}", field.name, error.what()));
    } catch (const std::exception& error) {
        value.Fail(fmt::format("{}: {}", field.name, error.what()));
    }
}

}  // namespace

void Fields::Method(std::string_view name, std::function<void()> method) {
    // The wrapper drops the argument, so methods with and without one are called alike.
    if (WantsMethod(name)) Offer([method = std::move(method)](const Value&) { method(); });
}

void Description::Read(const Value& map, const Reader& reader) const {
    if (!reader.tolerant) {
        // A misspelt key is reported as that, rather than as the required one that is then missing.
        std::vector<std::string> known;
        ForEachField([&](const Fields::Field& field) { known.emplace_back(field.name); });
        for (const auto& [key, value] : map.Entries()) {
            if (std::ranges::find(known, key) == known.end()) {
                value.Fail(fmt::format("unknown key '{}' (known: {})", key, fmt::join(known, ", ")));
            }
        }
    }
    // Follows the declaration, not the map, so fields are read in declared order however the keys
    // are arranged.
    ForEachField([&](const Fields::Field& field) {
        if (const Value* value = map.Find(field.name); value && !value->IsNull()) {
            ReadField(field, *value, reader);
        } else if (field.required && !reader.tolerant) {
            map.Fail(fmt::format("'{}' is missing", field.name));
        }
    });
}

Value Description::Write() const {
    Value map(Value::Kind::Map);
    // A field whose codec has no `Write` makes this throw, so no partial map is returned.
    ForEachField([&](const Fields::Field& field) { map.Set(field.name, field.type.write(field.address)); });
    return map;
}

void Description::Relink(const Relinker& relinker) const {
    ForEachField([&](const Fields::Field& field) { field.type.relink(field.address, relinker); });
}

void Description::CopyFrom(const Description& other) const {
    // A described field may be a local of `Describe`, so each is copied while both declarations are under way.
    ForEachField([&](const Fields::Field& to) {
        other.ForEachField([&](const Fields::Field& from) {
            // There is one `FIELD_TYPE` object per type, so equal addresses mean equal types,
            // which the casts inside `copy` rely on. The other declaration runs once for each
            // field here: ten fields mean ten runs.
            if (from.name == to.name && &from.type == &to.type) to.type.copy(to.address, from.address);
        });
    });
}

Fields::BoundMethod Description::FindMethod(std::string_view name) const {
    MethodFinder finder(name);
    describe(subject, finder);
    // A member is not moved out by a plain return, so `std::move` spares a copy of the function.
    return std::move(finder.found);
}

void Description::ForEachField(const std::function<void(const Fields::Field&)>& visit) const {
    FieldVisitor visitor(visit);
    describe(subject, visitor);
}

}  // namespace engine::inline content
