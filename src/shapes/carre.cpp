#include "shapes/carre.h"

namespace Shapes {

namespace {

// The inner squares of a checkerboard; the board has always been drawn with this value.
constexpr double kEchelleInterieure = 0.6666666666;

}  // namespace

Carre::Carre(const BasicPoint& centre, double s) : center(centre), cot(s) {
  const double h = s / 2;
  const double cx = centre.x;
  const double cy = centre.y;
  addLine(cx - h, cy + h, cx + h, cy + h);
  addLine(cx + h, cy + h, cx + h, cy - h);
  addLine(cx + h, cy - h, cx - h, cy - h);
  Border = 100;
  BorderColor = platform::kBlack;
}

Carre::Carre(double s) : cot(s) {
  addLine(0, 0, s, 0);
  addLine(s, 0, s, s);
  addLine(s, s, 0, s);
  Border = 100;
  BorderColor = platform::kBlack;
}

void Carre::Damier(double x0, double y0, std::int64_t ni, std::int64_t nj, double k,
                   platform::Color borderColour, platform::Color fillColour,
                   platform::Graphics& g) {
  Scale = 1.0;
  Fill = 0;
  Border = 100;
  BorderColor = borderColour;
  drawgrille(x0, y0, ni, nj, g);
  Fill = 100;
  Border = 0;
  Scale = kEchelleInterieure;
  FillColor = fillColour;
  for (std::int64_t i = 0; i <= ni; ++i)
    for (std::int64_t j = 0; j <= nj; ++j)
      g.drawObject(*this, 10 * k + x0 + static_cast<double>(i) * cot,
                   10 * k + y0 + static_cast<double>(j) * cot);
}

void Carre::drawgrille(double x0, double y0, std::int64_t ni, std::int64_t nj,
                       platform::Graphics& g) {
  for (std::int64_t i = 0; i <= ni; ++i)
    for (std::int64_t j = 0; j <= nj; ++j)
      g.drawObject(*this, x0 + static_cast<double>(i) * cot, y0 + static_cast<double>(j) * cot);
}

bool Carre::MouseInSquare(double x, double y) const {
  const double h = cot / 2;
  return center.x - h <= x && x <= center.x + h && center.y - h <= y && y <= center.y + h;
}

void Carre::paint(platform::Graphics& g, double x, double y) {
  g.drawObject(*this, x, y);
}

void Carre::update(double v) {
  cot = v;
}

}  // namespace Shapes
