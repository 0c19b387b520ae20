/*
 * Turns text such as `Tabs.Select(2)` into calls and makes them later. Reading resolves the object
 * and checks that the method exists, so a misspelt name fails at load. Invoke looks the method up
 * by name again, so no call keeps a pointer into a component.
 */
#include "engine/content/Actions.h"

#include <fmt/format.h>

namespace engine::inline content {
namespace {

// The first component that offers the name wins, and one with its own `SetActive` hides the
// built-in one, which holds the object by reference.
Fields::BoundMethod FindMethod(Object& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        if (auto method = Description(*component).FindMethod(name)) return method;
    }
    if (name == "SetActive") return [&object](const Value& on) { object.SetActive(on.AsBool()); };
    return nullptr;
}

}  // namespace

void Actions::Invoke() const {
    // A call may destroy the component that holds this field.
    for (const Call& call : std::vector(calls)) {
        if (const auto method = call.target ? FindMethod(*call.target, call.method) : nullptr) {
            Guarded([&] { method(call.argument); });
        }
    }
}

void Codec<Actions>::Read(Actions& target, const Value& value, const Reader& reader) {
    target.calls.clear();
    for (const Value& item : ReadAs<std::vector<Value>>(value)) {
        std::string text = item.AsText();
        Actions::Call call;
        // The argument goes before the last dot is sought, so the dot in `Bar.Fill(0.5)` splits
        // nothing: "0.5" is cut out and `Bar.Fill` remains.
        if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
            call.argument = Value::Plain(text.substr(open + 1, text.size() - open - 2), item.Where());
            text.resize(open);
        }
        const size_t dot = text.rfind('.');
        if (dot == text.npos) item.Fail("expected Object.Method");
        call.target = ResolveReference(Value::Plain(dot == 0 ? "." : text.substr(0, dot), item.Where()), reader);
        call.method = text.substr(dot + 1);
        if (!FindMethod(*call.target, call.method)) {
            item.Fail(fmt::format("nothing on '{}' offers the method {}", call.target->Name(), call.method));
        }
        target.calls.push_back(std::move(call));
    }
}

void Codec<Actions>::Relink(Actions& target, const Relinker& relinker) {
    for (Actions::Call& call : target.calls) content::Relink(call.target, relinker);
}

}  // namespace engine::inline content
