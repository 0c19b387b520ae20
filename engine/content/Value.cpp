/*
 * Implements the content tree and its checked reading. A scalar stays text until it is asked for,
 * and each typed reader parses that text anew. Lists and maps are reached through one shape check
 * that lets a null pass as empty. A mismatch ends in `Fail`, which throws with the value's own
 * location.
 */
#include "engine/content/Value.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine::inline content {
namespace {

// Succeeds only if the number takes up the whole text: "12px" stops at "p" and gives nothing, as
// does a number out of range. `from_chars` does not accept a leading plus, so that is dropped
// first.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

ContentError::ContentError(const Location& where, const std::string& problem)
    : std::runtime_error(where.file ? fmt::format("{}:{}: {}", *where.file, where.line, problem) : problem),
      located(where.file != nullptr) {}

// Defaulted outside the class body, where `Entry`, which itself holds a `Value`, is a complete
// type.
Value::Value() = default;
Value::Value(Kind kind, Location where) : kind(kind), where(std::move(where)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Text(std::string text, Location where) {
    Value value = Plain(std::move(text), std::move(where));
    value.quoted = true;
    return value;
}

Value Value::Plain(std::string text, Location where) {
    Value value(Kind::Scalar, std::move(where));
    value.text = std::move(text);
    return value;
}

const std::string& Value::AsText() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

bool Value::AsBool() const {
    // `AsText` comes first to reject anything but a scalar. The spelling is exact: "True" and
    // "yes" fail.
    if (AsText() != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

int Value::AsInt() const {
    const int64_t number = AsInt64();
    // With a 32-bit `int`, 3000000000 passes `AsInt64` but is refused here instead of wrapping
    // round.
    if (!std::in_range<int>(number)) Fail("the number is too large");
    return static_cast<int>(number);
}

int64_t Value::AsInt64() const {
    const auto number = ParseNumber<int64_t>(AsText());
    if (!number) Fail("expected a whole number");
    return *number;
}

double Value::AsDouble() const {
    const auto number = Number();
    if (!number) Fail("expected a number");
    return *number;
}

const std::vector<Value>& Value::Items() const {
    Expect(Kind::List);
    return items;
}

std::vector<Value>& Value::Items() {
    Expect(Kind::List);
    // Write access turns a null into an empty list, so that what is added belongs to a value of
    // the right kind.
    kind = Kind::List;
    return items;
}

const std::vector<Value::Entry>& Value::Entries() const {
    Expect(Kind::Map);
    return entries;
}

std::vector<Value::Entry>& Value::Entries() {
    Expect(Kind::Map);
    kind = Kind::Map;
    return entries;
}

const Value* Value::Find(std::string_view key) const {
    const auto entry = std::ranges::find(Entries(), key, &Entry::key);
    return entry == entries.end() ? nullptr : &entry->value;
}

Value* Value::Find(std::string_view key) {
    // Goes through the const overload so that a mere lookup does not turn a null into a map.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

Value& Value::Set(std::string_view key, Value value) {
    if (Value* old = Find(key)) return *old = std::move(value);
    // May move the other entries, so pointers from an earlier `Find` do not survive an addition.
    return Entries().emplace_back(std::string(key), std::move(value)).value;
}

Value Value::Take(std::string_view key) {
    Value* found = Find(key);
    if (!found) return {};
    Value taken = std::move(*found);
    std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
    return taken;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // Fails on the entry's value rather than the map, so the error names the line of the
            // offending entry.
            value.Fail(fmt::format("unknown key '{}' (known: {})", key, fmt::join(keys, ", ")));
        }
    }
}

void Value::Fail(const std::string& problem) const {
    throw ContentError(where, problem);
}

std::optional<double> Value::Number() const {
    const auto number = IsScalar() ? ParseNumber<double>(text) : std::nullopt;
    // `from_chars` also reads "inf" and "nan"; these do not count as numbers here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void Value::Expect(Kind container) const {
    if (kind != container && !IsNull()) Fail(container == Kind::List ? "expected a list" : "expected keys and values");
}

}  // namespace engine::inline content
