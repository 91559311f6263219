// The marker of an empty cell in the integer arrays that fill the cell sets and the games.
#pragma once

#include <cstdint>

namespace Shapes {

/// A cell holding this value shows no number.
constexpr std::int64_t kVide = -9999;

}  // namespace Shapes
