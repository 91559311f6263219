#include "shapes/rect.h"

namespace Shapes {

Rect::Rect(const BasicPoint& centre, std::int64_t w, std::int64_t h) : center(centre) {
  Height = static_cast<double>(h);
  Width = static_cast<double>(w);
  FillColor = platform::kWhite;
  Fill = 100;
  Border = 100;
  BorderColor = platform::kBlack;
}

void Rect::Paint(platform::Graphics& g, double x, double y) {
  g.drawObject(*this, x, y);
}

bool Rect::PointInRect(const BasicPoint& p) const {
  return center.x - Width / 2 <= p.x && p.x <= center.x + Width / 2 &&
         center.y - Height / 2 <= p.y && p.y <= center.y + Height / 2;
}

}  // namespace Shapes
