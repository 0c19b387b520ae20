/*
 * A cursor over one command line: each reader takes its part from the front of `rest`, so calls
 * must follow the order of the arguments. `rest` is only a view, and the line must outlive it.
 */
#include "tools/drive/Arguments.h"

#include "engine/core/Strings.h"

namespace tools::inline drive {

Arguments::Arguments(std::string_view line) : rest(Strings::Trim(line)) {}

// Compares whole words on a copy, so a mismatch leaves the line untouched.
bool Arguments::Take(std::string_view words) {
    Arguments wanted(words), ahead = *this;
    while (!wanted.IsEmpty()) {
        if (ahead.IsEmpty() || ahead.Word() != wanted.Word()) return false;
    }
    *this = ahead;
    return true;
}

std::string Arguments::Word() {
    if (IsEmpty()) Fail("an argument is missing");
    const bool quoted = rest.front() == '"';
    const size_t end = quoted ? rest.find('"', 1) : std::min(rest.find_first_of(" \t"), rest.size());
    if (end == std::string_view::npos) Fail("a quote is not closed");
    // `quoted` counts as 1 to step over the quotes: `"a b" c` gives `a b` and leaves `c`.
    std::string word(rest.substr(quoted, end - quoted));
    rest = Strings::Trim(rest.substr(end + quoted));
    return word;
}

std::string Arguments::Text() {
    if (IsEmpty()) Fail("a text is missing");
    // Unquotes only if the second quote ends the line; `"a" b` stays as it is.
    if (rest.front() == '"' && rest.find('"', 1) == rest.size() - 1) return Word();
    return std::string(std::exchange(rest, {}));
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto number = Strings::ParseDouble(word)) return *number;
    Fail("'{}' is not a number", word);
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0 || seconds > 1e6) Fail("{} is not a length of time", seconds);
    return seconds;
}

int Arguments::Integer() {
    const std::string word = Word();
    if (const auto number = Strings::ParseInt(word)) return *number;
    Fail("'{}' is not a whole number", word);
}

void Arguments::End() const {
    if (!IsEmpty()) Fail("'{}' is one argument too many", rest);
}

}  // namespace tools::inline drive
