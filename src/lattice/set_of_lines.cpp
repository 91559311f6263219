#include "lattice/set_of_lines.h"

namespace Shapes {

namespace {
constexpr platform::Color kJaune = 0xFFFF00;
constexpr platform::Color kRouge = 0xFF0000;
constexpr double kEpaisseur = 1.5;
}  // namespace

SetOfLines::SetOfLines(const std::vector<BiBPoint>& segments, const platform::Ints& counts,
                       std::int64_t d) {
  if (d < 1 || d > 3) return;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const auto n = static_cast<std::int64_t>(s);
    auto line = std::make_shared<platform::Curve>();
    line->X = segments[s].First.x;
    line->Y = segments[s].First.y;
    line->X2 = segments[s].Second.x;
    line->Y2 = segments[s].Second.y;
    line->BorderWidth = kEpaisseur;
    platform::Color c = kJaune;
    if (d == 2 && n >= counts(0)) c = kRouge;
    if (d == 3 && n >= counts(0) * counts(2))
      c = n < counts(2) * (counts(0) + counts(1)) ? kRouge : platform::kBlack;
    line->BorderColor = c;
    append(line);
  }
}

}  // namespace Shapes
