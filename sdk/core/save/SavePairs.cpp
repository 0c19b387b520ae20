#include "sdk/core/save/SavePairs.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {
namespace {

std::string Escape(std::string_view text) {
    // JSON cannot hold broken UTF-8, and one such value must not cost every later save.
    if (!Strings::IsValidUtf8(text)) return Escape(Strings::FromCodePoints(Strings::ToCodePoints(text)));

    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        if (static_cast<unsigned char>(c) < ' ') {
            escaped += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

const std::string* SavePairs::Find(std::string_view key) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : &found->second->value;
}

void SavePairs::Set(std::string_view key, std::string_view value, std::string_view readBack) {
    auto found = byKey.find(key);
    if (found == byKey.end()) {
        const auto added = pairs.insert(pairs.end(), {.key = std::string(key)});
        found = byKey.emplace(added->key, added).first;
    }
    Pair& pair = *found->second;
    pair.fileText = "\n\t\t{\n\t\t\t\"k\":\"" + Escape(key) + "\",\n\t\t\t\"v\":\"" + Escape(readBack) + "\"\n\t\t}";
    pair.value = value;
}

void SavePairs::Erase(std::string_view key) {
    if (const auto node = byKey.extract(key)) pairs.erase(node.mapped());
}

void SavePairs::Clear() {
    byKey.clear();
    pairs.clear();
}

std::string SavePairs::GenerateJSON() const {
    std::string text = "{\n\t\"pairs\":[";
    for (const Pair& pair : pairs) {
        if (&pair != &pairs.front()) text += ',';
        text += pair.fileText;
    }
    text += "\n\t]\n}";
    return text;
}

}  // namespace sdk::inline core
