#include "shapes/hexagone.h"

#include <array>
#include <cmath>

namespace Shapes {

Hexagone::Hexagone(double r) : cot(r) {
  std::array<std::pair<double, double>, 6> v;
  for (int k = 0; k < 6; ++k) {
    const double t = (2 * k + 1) * pi / 6;
    v[static_cast<std::size_t>(k)] = {r * std::cos(t), r * std::sin(t)};
  }
  v[1] = {0, r};  // straight below, exactly
  for (std::size_t k = 0; k + 1 < v.size(); ++k)
    addLine(v[k].first, v[k].second, v[k + 1].first, v[k + 1].second);
  Border = 100;
  BorderColor = platform::kBlack;
  Fill = 100;
}

}  // namespace Shapes
