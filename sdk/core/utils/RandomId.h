#pragma once

#include <string>

namespace sdk::inline core {

/// `length` characters drawn uniformly from 0 to 9 and A to Z.
std::string RandomId(int length);

}  // namespace sdk::inline core
