#include "shapes/parallelogramme.h"

namespace Shapes {

Parallelogramme::Parallelogramme(const BasicPoint& a, const BasicPoint& b, const BasicPoint& c)
    : center(a + (b + c) / 2.0) {
  const BasicPoint p1 = a + b;
  const BasicPoint p2 = p1 + c;
  const BasicPoint p3 = p2 - b;
  addLine(a.x, a.y, p1.x, p1.y);
  addLine(p1.x, p1.y, p2.x, p2.y);
  addLine(p2.x, p2.y, p3.x, p3.y);
  Border = 100;
  BorderColor = platform::kBlack;
}

}  // namespace Shapes
