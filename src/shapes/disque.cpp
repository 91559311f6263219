#include "shapes/disque.h"

namespace Shapes {

Disque::Disque(const BasicPoint& centre, double d) : Disque(d) {
  center = centre;
  stm = std::make_shared<platform::TextShape>();
  stm->TextFont = "Helvetica";
  stm->TextSize = 30;
  stm->FillColor = platform::kBlack;
  stm->X = 0;
  stm->Y = 0;
}

Disque::Disque(double d) : rayon(d) {
  Height = d;
  Width = d;
  FillColor = platform::kWhite;
  Fill = 100;
  Border = 100;
  BorderColor = platform::kBlack;
  BorderWidth = 1.5;
}

void Disque::Paint(platform::Graphics& g, double x, double y) {
  g.drawObject(*this, x, y);
  if (stm) g.drawObject(*stm, 0, 0);
}

bool Disque::PointInDisc(const BasicPoint& p) const {
  return p.Distance(center) < rayon;
}

void Disque::update(double d) {
  Width = d;
  Height = d;
}

}  // namespace Shapes
