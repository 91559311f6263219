#include "platform/shapes2d.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/array.h"
#include "platform/description.h"
#include "platform/font.h"

namespace platform {

const char* const TextShape::kDefaultFont = "Liberation Sans Narrow";

namespace {

QColor WithOpacity(Color c, double opacity) {
  const double a = std::clamp(opacity, 0.0, 100.0) * 255.0 / 100.0;
  return QColor(Red(c), Green(c), Blue(c), static_cast<int>(std::lround(a)));
}

void SetPenBrush(QPainter& p, const Shape& s, bool filled = true) {
  if (s.Border > 0 && s.BorderWidth > 0) {
    QPen pen(WithOpacity(s.BorderColor, s.Border));
    pen.setWidthF(s.BorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  if (filled && s.Fill > 0)
    p.setBrush(WithOpacity(s.FillColor, s.Fill));
  else
    p.setBrush(Qt::NoBrush);
}

using description::Put;

}  // namespace

void Box::add(double x, double y) {
  if (empty) {
    left = right = x;
    top = bottom = y;
    empty = false;
    return;
  }
  left = std::min(left, x);
  right = std::max(right, x);
  top = std::min(top, y);
  bottom = std::max(bottom, y);
}

void Box::add(const Box& b) {
  if (b.empty) return;
  add(b.left, b.top);
  add(b.right, b.bottom);
}

void Box::grow(double m) {
  if (empty) return;
  left -= m;
  top -= m;
  right += m;
  bottom += m;
}

void Shape::describe(std::string& out, bool withPlace) const {
  if (withPlace) {
    Put(out, X, Y);
  }
  Put(out, Scale, Rotation, FillColor, Fill, BorderColor, Border, BorderWidth);
  describeLocal(out);
}

double Shape::borderMargin() const {
  // A mitred corner reaches out up to the pen's width from the outline.
  return Border > 0 && BorderWidth > 0 ? std::fabs(BorderWidth) : 0.0;
}

Box Shape::placedBox() const {
  const Box b = localBox();
  if (b.empty || drawsInParentFrame()) return b;
  const double c = std::cos(Rotation) * Scale;
  const double s = std::sin(Rotation) * Scale;
  Box out;
  for (const double x : {b.left, b.right})
    for (const double y : {b.top, b.bottom}) out.add(c * x - s * y, s * x + c * y);
  return out;
}

void Shape::render(QPainter& p, double dx, double dy) const {
  if (drawsInParentFrame()) {
    renderParent(p, dx, dy);
    return;
  }
  p.save();
  p.translate(dx + X, dy + Y);
  if (Rotation != 0) p.rotate(Rotation * 180.0 / std::numbers::pi);
  if (Scale != 1.0) p.scale(Scale, Scale);
  renderLocal(p);
  p.restore();
}

void Group::insert(std::int64_t index, ShapePtr s) {
  if (index < 0 || index > count()) ThrowOutOfBounds(index, items_.size() + 1);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(s));
}

void Group::remove(std::int64_t index) {
  if (index < 0 || index >= count()) ThrowOutOfBounds(index, items_.size());
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

ShapePtr Group::item(std::int64_t index) const {
  if (index < 0 || index >= count()) ThrowOutOfBounds(index, items_.size());
  return items_[static_cast<std::size_t>(index)];
}

void Group::renderLocal(QPainter& p) const {
  for (const auto& s : items_)
    if (s) s->render(p, 0, 0);
}

void Group::describeLocal(std::string& out) const {
  out += 'G';
  Put(out, items_.size());
  for (const auto& s : items_) {
    if (s)
      s->describe(out, true);
    else
      out += '0';
  }
}

Box Group::localBox() const {
  Box box;
  for (const auto& s : items_) {
    if (!s) continue;
    const Box b = s->placedBox();
    if (b.empty) continue;
    box.add(b.left + s->X, b.top + s->Y);
    box.add(b.right + s->X, b.bottom + s->Y);
  }
  return box;
}

void Figure::addLine(double x1, double y1, double x2, double y2) {
  if (pts_.empty()) pts_.emplace_back(static_cast<float>(x1), static_cast<float>(y1));
  pts_.emplace_back(static_cast<float>(x2), static_cast<float>(y2));
}

namespace {
/// The figure's box when its outline is an upright rectangle (four corners, the first one
/// possibly repeated at the end): such a figure is drawn through the painter's rectangle path.
std::optional<QRectF> UprightRect(const std::vector<std::pair<float, float>>& pts) {
  std::size_t n = pts.size();
  if (n == 5 && pts[4] == pts[0]) n = 4;
  if (n != 4) return std::nullopt;
  // Sides alternate between horizontal and vertical, whichever comes first.
  const bool firstHorizontal = pts[0].second == pts[1].second;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % 4];
    const bool horizontal = (i % 2 == 0) == firstHorizontal;
    if (horizontal ? a.second != b.second || a.first == b.first
                   : a.first != b.first || a.second == b.second)
      return std::nullopt;
  }
  const auto [x0, x1] = std::minmax({pts[0].first, pts[1].first, pts[2].first});
  const auto [y0, y1] = std::minmax({pts[0].second, pts[1].second, pts[2].second});
  return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}
}  // namespace

void Figure::renderLocal(QPainter& p) const {
  if (pts_.size() < 2) return;
  if (p.transform().type() <= QTransform::TxScale)
    if (const auto box = UprightRect(pts_)) {
      SetPenBrush(p, *this);
      p.drawRect(*box);
      return;
    }
  QPolygonF poly;
  for (const auto& [x, y] : pts_) poly << QPointF(x, y);
  SetPenBrush(p, *this);
  p.drawPolygon(poly);
}

void Figure::describeLocal(std::string& out) const {
  out += 'F';
  Put(out, pts_.size());
  for (const auto& [x, y] : pts_) Put(out, x, y);
}

Box Figure::localBox() const {
  Box box;
  for (const auto& [x, y] : pts_) box.add(x, y);
  box.grow(borderMargin());
  return box;
}

namespace {
/// The box of an ellipse or rectangle of that size centred on the origin, border included.
Box CentredBox(double w, double h, double margin) {
  Box box;
  box.add(-std::fabs(w) / 2, -std::fabs(h) / 2);
  box.add(std::fabs(w) / 2, std::fabs(h) / 2);
  box.grow(margin);
  return box;
}
}  // namespace

void Oval::describeLocal(std::string& out) const {
  out += 'O';
  Put(out, Width, Height);
}

Box Oval::localBox() const {
  return CentredBox(Width, Height, borderMargin());
}

void Oval::renderLocal(QPainter& p) const {
  SetPenBrush(p, *this);
  p.drawEllipse(QRectF(-Width / 2, -Height / 2, Width, Height));
}

void Arc::renderLocal(QPainter& p) const {
  const int steps = std::max(8, static_cast<int>(std::fabs(ArcAngle) * 32));
  QPolygonF curve;
  for (int i = 0; i <= steps; ++i) {
    const double t = StartAngle + ArcAngle * i / steps;
    curve << QPointF(Width / 2 * std::cos(t), Height / 2 * std::sin(t));
  }
  if (Fill > 0) {
    QPolygonF sector = curve;
    sector.prepend(QPointF(0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(WithOpacity(FillColor, Fill));
    p.drawPolygon(sector);
  }
  if (Border > 0 && BorderWidth > 0) {
    SetPenBrush(p, *this, false);
    p.drawPolyline(curve);
  }
}

void Arc::describeLocal(std::string& out) const {
  out += 'A';
  Put(out, Width, Height, StartAngle, ArcAngle);
}

Box Arc::localBox() const {
  return CentredBox(Width, Height, borderMargin());
}

void RoundRect::describeLocal(std::string& out) const {
  out += 'R';
  Put(out, Width, Height, CornerWidth, CornerHeight);
}

Box RoundRect::localBox() const {
  return CentredBox(Width, Height, borderMargin());
}

void RoundRect::renderLocal(QPainter& p) const {
  SetPenBrush(p, *this);
  const QRectF r(-Width / 2, -Height / 2, Width, Height);
  if (CornerWidth > 0 || CornerHeight > 0)
    p.drawRoundedRect(r, CornerWidth / 2, CornerHeight / 2);
  else
    p.drawRect(r);
}

void Curve::renderLocal(QPainter&) const {}

void Curve::describeLocal(std::string& out) const {
  out += 'C';
  Put(out, X2, Y2);
}

Box Curve::localBox() const {
  // In the parent's frame, relative to (X, Y): the curve runs to its scaled far end.
  Box box;
  if (Border <= 0 || BorderWidth <= 0) return box;
  box.add(0, 0);
  box.add((X2 - X) * Scale, (Y2 - Y) * Scale);
  box.grow(std::fabs(BorderWidth * Scale));
  return box;
}

void Curve::renderParent(QPainter& p, double dx, double dy) const {
  if (Border <= 0 || BorderWidth <= 0) return;
  QPen pen(WithOpacity(BorderColor, Border));
  pen.setWidthF(BorderWidth * Scale);
  pen.setCapStyle(Qt::FlatCap);
  p.save();
  p.setPen(pen);
  const QPointF a(dx + X, dy + Y);
  const QPointF b(dx + X + (X2 - X) * Scale, dy + Y + (Y2 - Y) * Scale);
  p.drawLine(a, b);
  p.restore();
}

double TextShape::textWidth() const {
  return QFontMetricsF(MakeFont(TextFont, TextSize, Bold, Italic))
      .horizontalAdvance(QString::fromStdString(Text));
}

double TextShape::WidthOf(const std::string& text, const std::string& font, double size,
                          bool bold) {
  return QFontMetricsF(MakeFont(font, size, bold, false))
      .horizontalAdvance(QString::fromStdString(text));
}

std::pair<double, double> TextShape::baselineStart(const QFontMetricsF& m, double width) const {
  double x = -width / 2;
  if (HorizontalAlignment == 0) x = 0;
  if (HorizontalAlignment == 2) x = -width;
  double y = 0;
  if (VerticalAlignment == 1) y = m.capHeight();
  if (VerticalAlignment == 2) y = m.capHeight() / 2;
  return {x, y};
}

void TextShape::describeLocal(std::string& out) const {
  out += 'T';
  Put(out, Text, TextFont, TextSize, Bold, Italic, HorizontalAlignment, VerticalAlignment);
}

Box TextShape::localBox() const {
  Box box;
  if (Text.empty()) return box;
  const QFontMetricsF& m = FontMetrics(TextFont, TextSize, Bold, Italic);
  const double w = m.horizontalAdvance(QString::fromStdString(Text));
  const auto [x, y] = baselineStart(m, w);
  box.add(x, y - m.ascent());
  box.add(x + w, y + m.descent());
  // Room for glyphs that reach beyond their advance, such as italics and accents.
  box.grow(std::max(2.0, std::fabs(TextSize) / 4));
  return box;
}

void TextShape::renderLocal(QPainter& p) const {
  if (Text.empty()) return;
  const QFont f = MakeFont(TextFont, TextSize, Bold, Italic);
  const QFontMetricsF& m = FontMetrics(TextFont, TextSize, Bold, Italic);
  const QString s = QString::fromStdString(Text);
  const auto [x, y] = baselineStart(m, m.horizontalAdvance(s));
  p.setFont(f);
  p.setPen(WithOpacity(FillColor, Fill > 0 ? Fill : 100));
  p.drawText(QPointF(x, y), s);
}

}  // namespace platform
