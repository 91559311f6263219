// A regular hexagon centred on its position, with vertices straight above and below it: the
// stamp of every cell of the hexagon colouring boards. Hexagons of one size whose centres are
// cot·√3 apart on a row share a side.
#pragma once

#include "platform/shapes2d.h"

namespace Shapes {

class Hexagone : public platform::Figure {
 public:
  /// A hexagon of circumradius r; the fill colour, border width and position are the caller's.
  explicit Hexagone(double r);

  /// Circumradius: from the position to each vertex.
  double cot = 0;
  /// The angles are taken from this value, not from the full-precision π.
  double pi = 3.1415926535;
};

}  // namespace Shapes
