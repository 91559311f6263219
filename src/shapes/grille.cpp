#include "shapes/grille.h"

#include <cstdint>
#include <string>

#include "platform/text.h"
#include "shapes/ligne.h"
#include "shapes/vide.h"

namespace Torvex {

std::int64_t nlig = 0;
std::int64_t ncol = 0;

}  // namespace Torvex

namespace Shapes {

namespace {

constexpr int kAlignHautDesChiffres = 1;

constexpr std::int64_t kCodeDeA = 65;
constexpr std::int64_t kDernierCode = 0x10FFFF;

/// The one-character text, in UTF-8, whose character code is 65 + v ("A" for 0); empty when that
/// code names no character.
std::string Lettre(std::int64_t v) {
  if (v < -kCodeDeA || v > kDernierCode - kCodeDeA) return {};
  const auto c = static_cast<std::uint32_t>(kCodeDeA + v);
  if (c >= 0xD800 && c <= 0xDFFF) return {};
  const auto byte = [](std::uint32_t b) { return static_cast<char>(b); };
  if (c < 0x80) return std::string(1, byte(c));
  if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
  if (c < 0x10000)
    return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
  return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
          byte(0x80 | (c & 0x3F))};
}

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
      t.Text = Lettre(v);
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
