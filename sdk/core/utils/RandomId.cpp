/*
 * Picks each symbol independently, so repeats occur; `length` must not be negative, as it becomes
 * an unsigned size.
 */
#include "sdk/core/utils/RandomId.h"

#include "engine/core/Random.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

std::string RandomId(int length) {
    constexpr std::string_view SYMBOLS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id(length, ' ');
    for (char& symbol : id) symbol = Random::Pick(SYMBOLS);
    return id;
}

}  // namespace sdk::inline core
