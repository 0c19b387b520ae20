/*
 * Keeps the pairs in a list, for their order, and finds them through a map whose keys are views of
 * the strings inside the list's nodes. List nodes never move, so these views and iterators hold
 * until their pair is erased. Set renders a pair's text once, and GenerateJSON joins the pieces.
 */
#include "sdk/core/save/SavePairs.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {
namespace {

constexpr std::string_view CLOSING = "\n\t]\n}";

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
        // The map must view the node's own key, not the argument, which may not outlive this call.
        found = byKey.emplace(added->key, added).first;
    }
    Pair& pair = *found->second;
    // The old piece leaves the sum before it is replaced; a new pair's piece is still empty and
    // takes off 0.
    piecesSize -= pair.fileText.size();
    pair.fileText = "\n\t\t{\n\t\t\t\"k\":\"" + Escape(key) + "\",\n\t\t\t\"v\":\"" + Escape(readBack) + "\"\n\t\t}";
    piecesSize += pair.fileText.size();
    pair.value = value;
}

void SavePairs::Erase(std::string_view key) {
    // The index entry goes first, while the key that it views still exists.
    const auto node = byKey.extract(key);
    if (!node) return;
    piecesSize -= node.mapped()->fileText.size();
    pairs.erase(node.mapped());
}

void SavePairs::Clear() {
    byKey.clear();
    pairs.clear();
    piecesSize = 0;
}

std::string SavePairs::GenerateJSON() const {
    std::string text = "{\n\t\"pairs\":[";
    text.reserve(text.size() + piecesSize + pairs.size() + CLOSING.size());
    for (const Pair& pair : pairs) {
        if (&pair != &pairs.front()) text += ',';
        text += pair.fileText;
    }
    text += CLOSING;
    return text;
}

}  // namespace sdk::inline core
