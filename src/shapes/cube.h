// A cube in oblique projection from a corner and three edge vectors: the three edges of the
// hidden corner as thin lines, then the three visible faces as white, slightly transparent
// parallelograms over them, so that the hidden edges show faintly through.
//
// The cube keeps copies of the four points it was built from; the members are computed once and
// do not follow later changes of those copies.
#pragma once

#include "platform/shapes2d.h"
#include "shapes/basic_point.h"

namespace Shapes {

class Cube : public platform::Group {
 public:
  /// Members: lines 0 to 2 from the hidden corner bp + bp3 to bp + bp3 + bp1, bp + bp3 + bp2 and
  /// bp; faces 3 to 5 at corners bp (sides bp1, bp2), bp + bp1 (bp3, bp2), bp + bp2 (bp1, bp3).
  Cube(const BasicPoint& corner, const BasicPoint& e1, const BasicPoint& e2, const BasicPoint& e3);

  BasicPoint bp;
  BasicPoint bp1;
  BasicPoint bp2;
  BasicPoint bp3;
};

}  // namespace Shapes
