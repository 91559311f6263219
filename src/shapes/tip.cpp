#include "shapes/tip.h"

namespace Shapes {

Tip::Tip() {
  addLine(0, 0, -20, -10);
  addLine(-20, -10, -8, 0);
  addLine(-8, 0, -20, 10);
  addLine(-20, 10, 0, 0);
  BorderWidth = 1.5;
  Border = 100;
  BorderColor = platform::kBlack;
  Fill = 100;
  FillColor = platform::kWhite;
}

void Tip::Draw(platform::Graphics& g, double angle, double x, double y) {
  Rotation = angle;
  g.drawObject(*this, x, y);
}

}  // namespace Shapes
