/*
 * Converts JSON text to value trees and back. For parsing, the nlohmann SAX parser calls a builder
 * at each token; the builder keeps a stack of open containers and puts each finished value into
 * the innermost one, or makes it the root if none is open. Printing walks the tree recursively and
 * appends to a single string. Numbers are held as text in both directions.
 */
#include "engine/content/Json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine::inline content {
namespace {

// The 201st container open at once is refused. For parsed values this also bounds the recursion in
// `Append`.
constexpr size_t MAX_DEPTH = 200;

class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool truth) override { return Add(ToValue(truth)); }
    bool number_integer(number_integer_t number) override { return Add(Value::Plain(std::to_string(number))); }
    bool number_unsigned(number_unsigned_t number) override { return Add(Value::Plain(std::to_string(number))); }
    // Keeps the spelling of the source, so `1.0` stays `1.0` and no digits are lost through a
    // double.
    bool number_float(number_float_t, const string_t& spelling) override { return Add(Value::Plain(spelling)); }
    bool string(string_t& text) override { return Add(Value::Text(std::move(text))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Kind::Map); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Value::Kind::List); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        open.back().key = std::move(name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        // Throwing here lets `Parse` ignore the result of `sax_parse`.
        throw ContentError(fmt::format("invalid JSON at character {}", position));
    }

    Value root;

private:
    bool Add(Value value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (Value& container = open.back().value; container.IsList()) {
            container.Items().push_back(std::move(value));
        } else {
            container.Set(open.back().key, std::move(value));
        }
        return true;
    }

    bool Open(Value::Kind kind) {
        if (open.size() == MAX_DEPTH) throw ContentError("the JSON is nested too deeply");
        open.push_back({.value = Value(kind)});
        return true;
    }

    bool Close() {
        Value finished = std::move(open.back().value);
        // Popped before `Add`, which then sees the parent, whose `key` still holds the name for
        // this container. In `{"a":[1]}` the list closes and is set under `a`.
        open.pop_back();
        return Add(std::move(finished));
    }

    /// The containers being filled, each with the key that its next value will get.
    std::vector<Value::Entry> open;
};

void Append(std::string& text, const Value& value) {
    // `std::exchange` gives the empty string for the first item and a comma for each one after it.
    const char* separator = "";
    if (value.IsNull()) {
        text += "null";
    } else if (value.IsScalar()) {
        // Unquoted text is printed bare only if it is valid JSON by itself: `12` and `true` are,
        // while `hello` and `012` get quotes. A scalar marked as quoted stays a string even if it
        // reads `12`.
        const bool literal = !value.IsQuoted() && nlohmann::json::accept(value.AsText());
        text += literal ? value.AsText() : Json::Quote(value.AsText());
    } else if (value.IsList()) {
        text += '[';
        for (const Value& item : value.Items()) Append(text += std::exchange(separator, ","), item);
        text += ']';
    } else {
        text += '{';
        for (const auto& [key, item] : value.Entries()) {
            Append(text += std::exchange(separator, ",") + Json::Quote(key) + ':', item);
        }
        text += '}';
    }
}

}  // namespace

Value Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Print(const Value& value) {
    std::string text;
    Append(text, value);
    return text;
}

std::string Json::Quote(std::string_view text) {
    // Invalid UTF-8 is replaced, where the default handler would throw. Other non-ASCII text is
    // left unescaped.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::inline content
