#include "shapes/set_of_discs.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace Shapes {

namespace {

// The label's baseline 10 pixels below the centre centres digits of size 30 on the disc.
constexpr double kLabelEnDessous = 10;

}  // namespace

SetOfDiscs::SetOfDiscs(const platform::Array<BasicPoint>& centres, std::int64_t n, double d,
                       double /*k*/, platform::Color borderColour, platform::Color fillColour,
                       std::int64_t borderOpacity, std::int64_t fillOpacity)
    : Cardinal(n), ray(d) {
  for (std::int64_t i = 0; i < n; ++i) {
    bp0.push_back(centres(i));
    Di.push_back(std::make_shared<Disque>(bp0(i), ray));
    auto& disc = *Di(i);
    disc.X = bp0(i).x;
    disc.Y = bp0(i).y;
    disc.BorderWidth = 1.5;
    disc.BorderColor = borderColour;
    disc.Border = static_cast<double>(borderOpacity);
    disc.Scale = 1.0;
    disc.FillColor = fillColour;
    disc.Fill = static_cast<double>(fillOpacity);
    disc.stm->Text = platform::Str(i + 1);
    disc.stm->X = disc.X;
    disc.stm->Y = disc.Y + kLabelEnDessous;
    append(Di(i));
  }
}

void SetOfDiscs::Garnir(const platform::Ints& /*tab*/, double /*size*/, platform::Color /*colour*/,
                        const std::string& /*font*/, bool /*bold*/, bool /*italic*/) {}

std::int64_t SetOfDiscs::IdentifierDisque(const BasicPoint& p) const {
  // The hit zones are twice the drawn discs, so neighbours' zones reach over each other's
  // drawings; a press on a drawing must go to the disc drawn there.
  // A press names the pixel from p to p + (1, 1); it is on a disc when that pixel meets the disc
  // as drawn, its outline included.
  std::int64_t hit = -1;
  double nearest = 0;
  for (std::int64_t i = 0; i < Cardinal; ++i) {
    const Disque& d = *Di(i);
    const double dx = std::max({p.x - d.center.x, d.center.x - (p.x + 1), 0.0});
    const double dy = std::max({p.y - d.center.y, d.center.y - (p.y + 1), 0.0});
    const double dist = p.Distance(d.center);
    if (std::hypot(dx, dy) < (d.Width * d.Scale + d.BorderWidth) / 2 &&
        (hit < 0 || dist < nearest)) {
      hit = i;
      nearest = dist;
    }
  }
  for (std::int64_t i = 0; hit < 0 && i < Cardinal; ++i)
    if (Di(i)->PointInDisc(p)) hit = i;
  if (hit < 0) return 0;
  return platform::ReadWholeNumber(Di(hit)->stm->Text).value_or(0);
}

}  // namespace Shapes
