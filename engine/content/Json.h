#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace engine::inline content {

/// JSON text to and from values and described records. Any thread may use it.
class Json {
public:
    /// Throws a `ContentError` that gives the position of the mistake but never quotes the text.
    static Value Parse(std::string_view text);
    /// Compact, keys in their order.
    static std::string Print(const Value& value);
    /// The text as a JSON string, quotes included.
    static std::string Quote(std::string_view text);

    /// Fields in declared order, enums as numbers, floats as `1.0`.
    template <class T>
    static std::string Write(const T& record) {
        return Print(ToValue(record));
    }

    /// Unknown keys are ignored and absent fields keep their defaults. Nothing if the text is not such a record.
    template <class T>
    static std::optional<T> Read(std::string_view text) {
        try {
            return ReadOrThrow<T>(text);
        } catch (const ContentError&) {
            return std::nullopt;
        }
    }

    /// The same, but throws a `ContentError` that says what is wrong, never quoting the text.
    template <class T>
    static T ReadOrThrow(std::string_view text) {
        return ReadAs<T>(Parse(text), {.tolerant = true});
    }
};

}  // namespace engine::inline content
