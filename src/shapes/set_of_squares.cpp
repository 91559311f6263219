#include "shapes/set_of_squares.h"

#include "platform/text.h"
#include "shapes/vide.h"

namespace Shapes {

namespace {

// The baseline 10 pixels below the centre centres digits of size 30 on the square.
constexpr double kLabelEnDessous = 10;
constexpr int kAlignLigneDeBase = 3;

}  // namespace

SetOfSquares::SetOfSquares(const platform::Array<BasicPoint>& centres, std::int64_t n, double side,
                           double /*k*/, platform::Color borderColour, platform::Color fillColour,
                           std::int64_t borderOpacity, std::int64_t fillOpacity)
    : Cardinal(n), cot(side) {
  bp0.resize(n);
  Qu.resize(n);
  snl.resize(n);
  for (std::int64_t i = 0; i < n; ++i) {
    bp0(i) = centres(i);
    auto& q = Qu(i);
    q = std::make_shared<Carre>(bp0(i), cot);
    q->BorderWidth = 1.5;
    q->BorderColor = borderColour;
    q->Border = static_cast<double>(borderOpacity);
    q->Scale = 1.0;
    q->FillColor = fillColour;
    q->Fill = static_cast<double>(fillOpacity);
    append(q);
  }
  for (std::int64_t j = 0; j < n; ++j) {
    auto& t = snl(j);
    t = std::make_shared<platform::TextShape>();
    t->TextSize = 30.0;
    t->FillColor = platform::kBlack;
    t->TextFont = "Helvetica";
    t->Bold = true;
    t->Italic = false;
    t->VerticalAlignment = kAlignLigneDeBase;
    t->X = Qu(j)->center.x;
    t->Y = Qu(j)->center.y + kLabelEnDessous;
    append(t);
  }
}

void SetOfSquares::Garnir(const platform::Ints& tab, double /*size*/, platform::Color /*colour*/,
                          const std::string& /*font*/, bool /*bold*/, bool /*italic*/) {
  for (std::int64_t i = 0; i < Cardinal; ++i) {
    const std::int64_t v = tab(i);
    snl(i)->Text = v == kVide ? std::string() : platform::Str(v);
  }
}

}  // namespace Shapes
