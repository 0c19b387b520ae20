#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>

namespace sdk::inline core {

/// The save store's keys and values in insertion order. Each pair carries its own piece of the file's text, so a save
/// only joins pieces.
class SavePairs {
public:
    SavePairs() = default;
    SavePairs(const SavePairs&) = delete;
    SavePairs& operator=(const SavePairs&) = delete;

    const std::string* Find(std::string_view key) const;
    void Set(std::string_view key, std::string_view value) { Set(key, value, value); }
    /// `readBack` is the value that the next start will find in the file.
    void Set(std::string_view key, std::string_view value, std::string_view readBack);
    void Erase(std::string_view key);
    void Clear();

    /// The text of the save file, without its padding.
    std::string GenerateJSON() const;

private:
    struct Pair {
        std::string key;
        std::string value;
        std::string fileText;
    };

    std::list<Pair> pairs;
    std::map<std::string_view, std::list<Pair>::iterator> byKey;
    std::size_t piecesSize = 0;
};

}  // namespace sdk::inline core
