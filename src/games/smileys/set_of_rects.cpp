#include "games/smileys/set_of_rects.h"

#include "platform/errors.h"

namespace Shapes {

namespace {
constexpr double kCoin = 15;
}  // namespace

SetOfRects::SetOfRects(const BasicPoint& origine, std::int64_t count, double w, double h,
                       platform::Color borderColour, platform::Color fillColour,
                       std::int64_t borderOpacity, std::int64_t fillOpacity,
                       const BasicPoint& decalage) {
  if (count != kPlaces) throw platform::InvalidArgumentException("A card table has 15 places");
  Cardinal = count;
  bp0.resize(count);
  Re.resize(count);
  sm.resize(count);
  const double dx = 2 * origine.x;
  const double dy = 2.02 * origine.y;
  const std::int64_t colonnesParRang[] = {kColonnes, kColonnes, kPlaces - kPlacesPlateau};
  std::int64_t i = 0;
  for (std::int64_t rang = 0; rang < 3; ++rang) {
    double x = origine.x + decalage.x;
    for (std::int64_t c = 0; c < colonnesParRang[rang]; ++c, ++i) {
      bp0(i) = BasicPoint(x, origine.y + decalage.y + static_cast<double>(rang) * dy);
      x += dx;
    }
  }
  for (i = 0; i < count; ++i) {
    auto r =
        std::make_shared<Rect>(bp0(i), static_cast<std::int64_t>(w), static_cast<std::int64_t>(h));
    r->X = bp0(i).x;
    r->Y = bp0(i).y;
    r->CornerWidth = kCoin;
    r->CornerHeight = kCoin;
    r->BorderWidth = kBordPlace;
    r->BorderColor = borderColour;
    r->Border = static_cast<double>(borderOpacity);
    r->FillColor = fillColour;
    r->Fill = static_cast<double>(fillOpacity);
    r->Scale = 1;
    Re(i) = r;
    append(r);
  }
}

void SetOfRects::Garnir(const platform::Array<std::shared_ptr<platform::Group>>& cartes) {
  for (std::int64_t i = 0; i < kPlacesPlateau; ++i) {
    auto& carte = platform::NotNil(cartes(i));
    sm(i) = carte;
    carte->X = bp0(i).x;
    carte->Y = bp0(i).y + kDecalageDonne;
  }
}

void SetOfRects::Garnir(const std::shared_ptr<platform::Group>& carte, std::int64_t k) {
  platform::NotNil(carte);
  sm(k) = carte;
  carte->X = bp0(k).x;
  carte->Y = bp0(k).y;
}

std::int64_t SetOfRects::IdentifierRect(const BasicPoint& p) const {
  for (std::int64_t i = 0; i < kPlacesPlateau; ++i)
    if (Re(i)->PointInRect(p)) return i;
  return -1;
}

}  // namespace Shapes
