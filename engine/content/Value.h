#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::inline content {

/// A line of a content file.
struct Location {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// Something is wrong with content or a stored record. The text starts with file and line where they are known.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& problem) : std::runtime_error(problem) {}
    ContentError(const Location& where, const std::string& problem);

    bool IsLocated() const { return located; }

private:
    bool located = false;
};

/// A tree read from YAML or JSON: nothing, a scalar, a list, or a map that keeps its order. A scalar is kept as it
/// was spelt. Asking for the wrong shape throws a `ContentError` that names the place.
class Value {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    Value();
    Value(Kind kind, Location where = {});
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// A scalar that is text whatever it looks like.
    static Value Text(std::string text, Location where = {});
    /// A scalar as written without quotes: a number, a truth value or a word.
    static Value Plain(std::string text, Location where = {});

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsQuoted() const { return quoted; }
    bool IsNumber() const { return Number().has_value(); }
    const Location& Where() const { return where; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;

    /// Nothing counts as an empty list or map.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Throws if the key is missing.
    const Value& At(std::string_view key) const;
    /// Replaces the key's value, or adds it at the end.
    Value& Set(std::string_view key, Value value);
    /// Removes the key and gives its value, or nothing.
    Value Take(std::string_view key);

    /// Throws on a key that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::optional<double> Number() const;
    void Expect(Kind container) const;

    Kind kind = Kind::Null;
    bool quoted = false;
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;
    Location where;
};

struct Value::Entry {
    std::string key;
    Value value;
};

}  // namespace engine::inline content
