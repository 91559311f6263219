#include "shapes/grille.h"

#include "platform/text.h"
#include "shapes/vide.h"

namespace Torvex {

std::int64_t nlig = 0;
std::int64_t ncol = 0;

}  // namespace Torvex

namespace Shapes {

namespace {

// Labels hang from this height above the cell's centre with the top of their digits, which
// centres digits of the games' sizes on the cell.
constexpr double kLabelAuDessus = 12;
constexpr int kAlignHautDesChiffres = 1;

}  // namespace

Grille::Grille(const BasicPoint& origin, std::int64_t rows, std::int64_t columns, double side,
               double k, platform::Color borderColour, platform::Color fillColour,
               std::int64_t borderOpacity, std::int64_t fillOpacity)
    : bp0(origin), cot(side), h(rows - 1), w(columns - 1) {
  Qu.resize(h + 1, w + 1);
  Qv.resize(h + 1, w + 1);
  sn.resize(h + 1, w + 1);
  bp1 = {cot / 2, cot / 2};
  bp2h = {cot, 0};
  bp2v = {0, cot};
  const auto centre = [this](std::int64_t i, std::int64_t j) {
    return bp0 + bp1 + bp2v * static_cast<double>(i) + bp2h * static_cast<double>(j);
  };
  for (std::int64_t i = 0; i <= h; ++i)
    for (std::int64_t j = 0; j <= w; ++j) {
      auto& q = Qu(i, j);
      q = std::make_shared<Carre>(centre(i, j), cot);
      q->BorderWidth = 1.5;
      q->BorderColor = borderColour;
      q->Border = static_cast<double>(borderOpacity);
      q->Scale = 1.0;
      q->FillColor = fillColour;
      q->Fill = static_cast<double>(fillOpacity);
      append(q);
    }

  DD1 = std::make_shared<platform::Group>();
  dist = cot / 2;
  bp1 = {cot / 2, cot / 2};
  bp2h = {cot / 2 + dist, 0};
  bp2v = {0, cot / 2 + dist};
  for (std::int64_t i = 0; i <= h; ++i)
    for (std::int64_t j = 0; j <= w; ++j) {
      auto& m = Qv(i, j);
      m = std::make_shared<Carre>(centre(i, j), cot * k);
      m->BorderColor = platform::kBlack;
      m->FillColor = platform::kWhite;
      m->Fill = 100;
      DD1->append(m);
    }
  for (std::int64_t i = 0; i <= h; ++i)
    for (std::int64_t j = 0; j <= w; ++j) {
      auto& t = sn(i, j);
      t = std::make_shared<platform::TextShape>();
      t->TextSize = 40;
      t->FillColor = platform::kBlack;
      t->TextFont = "Helvetica";
      t->Bold = true;
      t->Italic = false;
      t->VerticalAlignment = kAlignHautDesChiffres;
      t->X = Qu(i, j)->center.x;
      t->Y = Qu(i, j)->center.y - kLabelAuDessus;
      DD1->append(t);
    }
  st = std::make_shared<platform::TextShape>();
  st->TextSize = 30;
  st->FillColor = platform::kBlack;
  st->TextFont = "Helvetica";
  st->Bold = true;
  DD1->append(st);
  append(DD1);
}

void Grille::GarnirGrille(const platform::Ints2D& tab, std::int64_t rows, std::int64_t columns,
                          double size, platform::Color colour, const std::string& font, bool bold,
                          bool italic) {
  Torvex::nlig = rows;
  Torvex::ncol = columns;
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    for (std::int64_t j = 0; j < Torvex::ncol; ++j) {
      const std::int64_t v = tab(i, j);
      auto& t = *sn(i, j);
      t.Text = v == kVide ? std::string() : platform::Str(v);
      t.TextSize = size;
      t.FillColor = colour;
      t.TextFont = font;
      t.Bold = bold;
      t.Italic = italic;
      t.Border = 100;
    }
}

void Grille::GarnirGrilleSymb(const platform::Ints2D& tab, double size, platform::Color colour,
                              const std::string& font, bool bold, bool italic) {
  for (std::int64_t i = 0; i <= h; ++i)
    for (std::int64_t j = 0; j <= w; ++j) {
      const std::int64_t v = tab(i, j);
      if (v == kVide) continue;
      auto& t = *sn(i, j);
      t.Text = std::string(1, static_cast<char>('A' + v));
      t.TextSize = size;
      t.FillColor = colour;
      t.TextFont = font;
      t.Bold = bold;
      t.Italic = italic;
    }
}

BasicPoint Grille::MouseInGrille(double x, double y) const {
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    for (std::int64_t j = 0; j < Torvex::ncol; ++j)
      if (Qu(i, j)->MouseInSquare(x, y)) return {static_cast<double>(i), static_cast<double>(j)};
  return {-1, -1};
}

}  // namespace Shapes
