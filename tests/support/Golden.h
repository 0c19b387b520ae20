#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/render/Image.h"

namespace tests {

/// Whether `actual` looks like tests/golden/<name>.png, allowing for what graphics drivers round differently.
/// If not, <name>.actual.png and <name>.difference.png are written to a folder that the failure names.
/// With VIVLETS_UPDATE_GOLDEN set in the environment, `actual` becomes the golden image instead.
testing::AssertionResult MatchesGolden(const engine::Image& actual, std::string_view name);

}  // namespace tests
