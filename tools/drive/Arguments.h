#pragma once

#include <string>
#include <string_view>

#include "tools/drive/Drive.h"

namespace tools::inline drive {

/// Reads a command line from left to right. Words are parted by blanks; a word in double quotes may hold them.
/// Whatever is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// Takes the given words if the line goes on with them.
    bool Take(std::string_view words);

    std::string Word();
    /// All that is left, without the quotes if it is one quoted word.
    std::string Text();
    double Number();
    /// A length of time, which cannot be negative.
    double Seconds();
    double Seconds(double fallback) { return IsEmpty() ? fallback : Seconds(); }
    int Integer();
    int Integer(int fallback) { return IsEmpty() ? fallback : Integer(); }

    /// Fails if anything is left.
    void End() const;

private:
    std::string_view rest;
};

}  // namespace tools::inline drive
