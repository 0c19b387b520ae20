#pragma once

#include <stdexcept>

#include "engine/content/Json.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// A parser's error cut down to the kind of fault and its place. Parsers quote the text at which they stopped, and that
/// must not reach the log or a server when the text is a player's save or holds a secret.
class PrivateJsonError : public std::runtime_error {
public:
    explicit PrivateJsonError(const std::exception& parserError);
};

/// Reads a record from JSON. Throws PrivateJsonError.
template <class T>
T ReadPrivateJson(std::string_view text) {
    try {
        return Json::Read<T>(text);
    } catch (const std::exception& error) {
        throw PrivateJsonError(error);
    }
}

}  // namespace sdk::inline core
