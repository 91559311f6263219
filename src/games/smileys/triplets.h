// The rule of the Smiley triplets, apart from any window: which three cards form a triplet, and
// which triplets a board still holds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Torvex {

/// True when each attribute (hat, size, colour, mouth: the base-3 digits of the card codes,
/// lowest first) is the same on all three cards or different on all three.
bool testertriplet(std::int64_t a, std::int64_t b, std::int64_t c);

/// Places of a triplet on the board, in increasing order.
using Triplet = std::array<std::int64_t, 3>;

/// Every triplet among the board places that hold a card (`codes[i]` is meaningful only where
/// `present[i]`), ordered by first, then second, then third place.
std::vector<Triplet> TripletsRestants(const std::vector<std::int64_t>& codes,
                                      const std::vector<bool>& present);

}  // namespace Torvex
