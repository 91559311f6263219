#include "games/smileys/triplets.h"

namespace Torvex {

namespace {

/// Digit `pos` of a card code, lowest first; the mouth, the last digit, is not reduced.
std::int64_t Chiffre(std::int64_t code, int pos) {
  for (int k = 0; k < pos; ++k) code /= 3;
  return pos == 3 ? code : code % 3;
}

}  // namespace

bool testertriplet(std::int64_t a, std::int64_t b, std::int64_t c) {
  for (int pos = 0; pos < 4; ++pos) {
    const std::int64_t u = Chiffre(a, pos);
    const std::int64_t v = Chiffre(b, pos);
    const std::int64_t w = Chiffre(c, pos);
    const bool juste = u == v ? u == w : u != w && v != w;
    if (!juste) return false;
  }
  return true;
}

std::vector<Triplet> TripletsRestants(const std::vector<std::int64_t>& codes,
                                      const std::vector<bool>& present) {
  std::vector<Triplet> trouves;
  const auto n = static_cast<std::int64_t>(codes.size());
  auto at = [](const auto& v, std::int64_t i) { return v.at(static_cast<std::size_t>(i)); };
  for (std::int64_t i = 0; i < n; ++i) {
    if (!at(present, i)) continue;
    for (std::int64_t j = i + 1; j < n; ++j) {
      if (!at(present, j)) continue;
      for (std::int64_t k = j + 1; k < n; ++k)
        if (at(present, k) && testertriplet(at(codes, i), at(codes, j), at(codes, k)))
          trouves.push_back({i, j, k});
    }
  }
  return trouves;
}

}  // namespace Torvex
