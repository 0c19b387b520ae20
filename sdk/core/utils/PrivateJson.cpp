/*
 * Keeps only the position from a parser's message, or puts a fixed sentence in its place.
 */
#include "sdk/core/utils/PrivateJson.h"

namespace sdk::inline core {
namespace {

std::string WithoutQuotations(std::string_view message) {
    constexpr std::string_view LEAD = "parse error at line ";
    const std::size_t start = message.find(LEAD);
    if (start == std::string_view::npos) return "the JSON does not have the expected form";
    const std::size_t end = message.find_first_not_of("0123456789, column", start + LEAD.size());
    return std::string(message.substr(start, end - start));
}

}  // namespace

PrivateJsonError::PrivateJsonError(const std::exception& parserError)
    : std::runtime_error(WithoutQuotations(parserError.what())) {}

}  // namespace sdk::inline core
