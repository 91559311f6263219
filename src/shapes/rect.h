// A white rectangle with a black border around a stored centre: status panels, card places and
// the lattice's labels. The caller places it (X/Y); the hit test works on `center`.
#pragma once

#include <cstdint>

#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"

namespace Shapes {

class Rect : public platform::RoundRect {
 public:
  Rect(const BasicPoint& centre, std::int64_t w, std::int64_t h);

  void Paint(platform::Graphics& g, double x, double y);
  /// Inside the current width and height around `center`, edges included.
  [[nodiscard]] bool PointInRect(const BasicPoint& p) const;

  BasicPoint center;
};

}  // namespace Shapes
