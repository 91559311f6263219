// A parallelogram given by a corner and the vectors of its two sides from there: a face of the
// cube.
#pragma once

#include "platform/shapes2d.h"
#include "shapes/basic_point.h"

namespace Shapes {

class Parallelogramme : public platform::Figure {
 public:
  /// Corner a, sides b and c from a. Fill and border width are the caller's.
  Parallelogramme(const BasicPoint& a, const BasicPoint& b, const BasicPoint& c);

  /// a + (b + c) / 2.
  BasicPoint center;
};

}  // namespace Shapes
