/*
 * Returns a copy of a text with its first byte in lower case.
 */
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace game::inline frame {

struct StringExtension {
    static std::string FirstLetterLowercase(std::string_view text) {
        std::string result(text);
        // `std::tolower` is undefined for negative values other than EOF, hence the unsigned cast.
        if (!result.empty()) result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
        return result;
    }
};

}  // namespace game::inline frame
