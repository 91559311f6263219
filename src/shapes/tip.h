// An arrow head 20 pixels long and 20 wide, its point at the figure's origin, pointing towards
// +x, with a notch 8 pixels behind the point.
#pragma once

#include "platform/graphics.h"
#include "platform/shapes2d.h"

namespace Shapes {

class Tip : public platform::Figure {
 public:
  Tip();

  /// Turns the head by `angle` radians (clockwise on the screen) and draws it at (x, y).
  void Draw(platform::Graphics& g, double angle, double x, double y);
};

}  // namespace Shapes
