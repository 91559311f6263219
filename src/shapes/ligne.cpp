#include "shapes/ligne.h"

#include "platform/text.h"
#include "shapes/vide.h"

namespace Shapes {

namespace {

using Labels = platform::Array<std::shared_ptr<platform::TextShape>>;
using Cells = platform::Array<std::shared_ptr<Carre>>;

constexpr int kAlignHautDesChiffres = 1;

struct Style {
  platform::Color border, fill;
  std::int64_t borderOpacity, fillOpacity;
};

/// Lays out n cells from `origin` one `step` apart, then their labels `labelDy` below the cell
/// centres, appending all squares before any label.
void Build(platform::Group& g, Cells& cells, Labels& labels, const BasicPoint& origin,
           std::int64_t n, double cot, const BasicPoint& step, double labelDy, const Style& s) {
  cells.resize(n);
  labels.resize(n);
  const BasicPoint half(cot / 2, cot / 2);
  for (std::int64_t i = 0; i < n; ++i) {
    auto& q = cells(i);
    q = std::make_shared<Carre>((origin + half) + step * static_cast<double>(i), cot);
    q->BorderWidth = 1.5;
    q->BorderColor = s.border;
    q->Border = static_cast<double>(s.borderOpacity);
    q->Scale = 1.0;
    q->FillColor = s.fill;
    q->Fill = static_cast<double>(s.fillOpacity);
    g.append(q);
  }
  for (std::int64_t i = 0; i < n; ++i) {
    auto& t = labels(i);
    t = std::make_shared<platform::TextShape>();
    t->TextSize = 40;
    t->FillColor = platform::kBlack;
    t->TextFont = "Helvetica";
    t->Bold = true;
    t->Italic = false;
    t->VerticalAlignment = kAlignHautDesChiffres;
    t->X = cells(i)->center.x;
    t->Y = cells(i)->center.y + labelDy;
    g.append(t);
  }
}

void FillLabels(Labels& labels, std::int64_t last, std::int64_t capacity, const platform::Ints& tab,
                double size, platform::Color colour, const std::string& font, bool bold,
                bool italic) {
  if (last >= capacity) platform::ThrowOutOfBounds(last, static_cast<std::size_t>(capacity));
  labels.resize(capacity);
  for (std::int64_t i = 0; i <= last; ++i) {
    const std::int64_t v = tab(i);
    auto& t = *labels(i);
    t.Text = v == kVide ? std::string() : platform::Str(v);
    t.TextSize = size;
    t.FillColor = colour;
    t.TextFont = font;
    t.Bold = bold;
    t.Italic = italic;
  }
}

}  // namespace

Ligne::Ligne(const BasicPoint& origin, std::int64_t n, double side, platform::Color borderColour,
             platform::Color fillColour, std::int64_t borderOpacity, std::int64_t fillOpacity)
    : bp0(origin), Cardinal(n), cot(side), w(n - 1) {
  Build(*this, Qu, snl, bp0, n, cot, {cot, 0}, -kLabelAuDessus,
        {borderColour, fillColour, borderOpacity, fillOpacity});
}

void Ligne::GarnirLigne(const platform::Ints& tab, double size, platform::Color colour,
                        const std::string& font, bool bold, bool italic) {
  FillLabels(snl, w, kCapacite, tab, size, colour, font, bold, italic);
}

std::int64_t Ligne::MouseInLigne(double x, double y) const {
  for (std::int64_t i = 0; i < Qu.size(); ++i)
    if (Qu(i)->MouseInSquare(x, y)) return i;
  return -1;
}

Colonne::Colonne(const BasicPoint& origin, std::int64_t n, double side,
                 platform::Color borderColour, platform::Color fillColour,
                 std::int64_t borderOpacity, std::int64_t fillOpacity)
    : bp0(origin), cot(side), h(n - 1) {
  Build(*this, Qu, snl, bp0, n, cot, {0, cot}, 0,
        {borderColour, fillColour, borderOpacity, fillOpacity});
}

void Colonne::GarnirColonne(const platform::Ints& tab, double size, platform::Color colour,
                            const std::string& font, bool bold, bool italic) {
  FillLabels(snl, h, kCapacite, tab, size, colour, font, bold, italic);
}

void Colonne::AlignerSurGrille() {
  for (std::int64_t i = 0; i < Qu.size(); ++i) snl(i)->Y = Qu(i)->center.y - kLabelAuDessus;
}

}  // namespace Shapes
