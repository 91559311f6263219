#include "platform/shapes2d.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "platform/array.h"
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

}  // namespace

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

void Figure::addLine(double x1, double y1, double x2, double y2) {
  if (pts_.empty()) pts_.emplace_back(static_cast<float>(x1), static_cast<float>(y1));
  pts_.emplace_back(static_cast<float>(x2), static_cast<float>(y2));
}

void Figure::renderLocal(QPainter& p) const {
  if (pts_.size() < 2) return;
  QPolygonF poly;
  for (const auto& [x, y] : pts_) poly << QPointF(x, y);
  SetPenBrush(p, *this);
  p.drawPolygon(poly);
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

void RoundRect::renderLocal(QPainter& p) const {
  SetPenBrush(p, *this);
  const QRectF r(-Width / 2, -Height / 2, Width, Height);
  if (CornerWidth > 0 || CornerHeight > 0)
    p.drawRoundedRect(r, CornerWidth / 2, CornerHeight / 2);
  else
    p.drawRect(r);
}

void Curve::renderLocal(QPainter&) const {}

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

void TextShape::renderLocal(QPainter& p) const {
  if (Text.empty()) return;
  const QFont f = MakeFont(TextFont, TextSize, Bold, Italic);
  const QFontMetricsF& m = FontMetrics(TextFont, TextSize, Bold, Italic);
  const QString s = QString::fromStdString(Text);
  const double w = m.horizontalAdvance(s);
  double x = -w / 2;
  if (HorizontalAlignment == 0) x = 0;
  if (HorizontalAlignment == 2) x = -w;
  double y = 0;
  if (VerticalAlignment == 1) y = m.capHeight();
  if (VerticalAlignment == 2) y = m.capHeight() / 2;
  p.setFont(f);
  p.setPen(WithOpacity(FillColor, Fill > 0 ? Fill : 100));
  p.drawText(QPointF(x, y), s);
}

}  // namespace platform
