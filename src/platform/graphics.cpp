#include "platform/graphics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/errors.h"
#include "platform/font.h"

namespace platform {

namespace {
struct FontKey {
  std::string family;
  int size;
  bool bold, italic;
  bool operator<(const FontKey& o) const {
    return std::tie(family, size, bold, italic) < std::tie(o.family, o.size, o.bold, o.italic);
  }
};
/// Fonts and their metrics, made once each: a board draws the same few fonts many times.
std::map<FontKey, std::pair<QFont, QFontMetricsF>>& Fonts() {
  static std::map<FontKey, std::pair<QFont, QFontMetricsF>> fonts;
  return fonts;
}
const std::pair<QFont, QFontMetricsF>& CachedFont(const std::string& family, double pixelSize,
                                                  bool bold, bool italic) {
  const FontKey key{family, std::max(1, static_cast<int>(std::lround(pixelSize))), bold, italic};
  auto it = Fonts().find(key);
  if (it == Fonts().end()) {
    QFont f(QString::fromStdString(family));
    f.setPixelSize(key.size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(true);
    it = Fonts().emplace(key, std::pair<QFont, QFontMetricsF>(f, QFontMetricsF(f))).first;
  }
  return it->second;
}
}  // namespace

QFont MakeFont(const std::string& family, double pixelSize, bool bold, bool italic) {
  return CachedFont(family, pixelSize, bold, italic).first;
}

const QFontMetricsF& FontMetrics(const std::string& family, double pixelSize, bool bold,
                                 bool italic) {
  return CachedFont(family, pixelSize, bold, italic).second;
}

std::shared_ptr<Picture> Picture::Load(const std::string& path) {
  auto img = std::make_unique<QImage>();
  if (!img->load(QString::fromStdString(path)) || img->isNull()) return nullptr;
  return std::make_shared<Picture>(std::move(img));
}

Picture::Picture(std::unique_ptr<QImage> image) : image_(std::move(image)) {}
Picture::~Picture() = default;
int Picture::width() const {
  return image_->width();
}
int Picture::height() const {
  return image_->height();
}

Graphics::Graphics(QPainter& painter, double width, double height)
    : p_(painter), width_(width), height_(height) {
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Graphics::applyPen() {
  QPen pen(QColor(Red(ForeColor), Green(ForeColor), Blue(ForeColor)));
  pen.setWidthF(PenWidth);
  p_.setPen(pen);
}

void Graphics::applyFont() {
  p_.setFont(MakeFont(TextFont, TextSize, Bold, Italic));
}

void Graphics::drawObject(const Shape& s, double x, double y) {
  s.render(p_, x, y);
}

void Graphics::drawObject(const ShapePtr& s, double x, double y) {
  if (!s) throw NilObjectException("Nil shape");
  s->render(p_, x, y);
}

void Graphics::drawPicture(const Picture& pic, double x, double y, double w, double h, double sx,
                           double sy, double sw, double sh) {
  if (sw < 0) sw = pic.width();
  if (sh < 0) sh = pic.height();
  p_.drawImage(QRectF(x, y, w, h), pic.image(), QRectF(sx, sy, sw, sh));
}

void Graphics::drawString(const std::string& text, double x, double y) {
  applyPen();
  applyFont();
  p_.drawText(QPointF(x, y), QString::fromStdString(text));
}

double Graphics::stringWidth(const std::string& text) const {
  return FontMetrics(TextFont, TextSize, Bold, Italic)
      .horizontalAdvance(QString::fromStdString(text));
}

void Graphics::drawLine(double x1, double y1, double x2, double y2) {
  applyPen();
  p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Graphics::drawPolygon(const std::vector<std::pair<double, double>>& pts) {
  QPolygonF poly;
  for (const auto& [x, y] : pts) poly << QPointF(x, y);
  applyPen();
  p_.setBrush(Qt::NoBrush);
  p_.drawPolygon(poly);
}

void Graphics::fillPolygon(const std::vector<std::pair<double, double>>& pts) {
  QPolygonF poly;
  for (const auto& [x, y] : pts) poly << QPointF(x, y);
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor(Red(ForeColor), Green(ForeColor), Blue(ForeColor)));
  p_.drawPolygon(poly);
}

void Graphics::fillRect(double x, double y, double w, double h) {
  p_.fillRect(QRectF(x, y, w, h), QColor(Red(ForeColor), Green(ForeColor), Blue(ForeColor)));
}

void Graphics::drawRect(double x, double y, double w, double h) {
  applyPen();
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(QRectF(x, y, w, h));
}

void Graphics::fillOval(double x, double y, double w, double h) {
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor(Red(ForeColor), Green(ForeColor), Blue(ForeColor)));
  p_.drawEllipse(QRectF(x, y, w, h));
}

void Graphics::drawOval(double x, double y, double w, double h) {
  applyPen();
  p_.setBrush(Qt::NoBrush);
  p_.drawEllipse(QRectF(x, y, w, h));
}

}  // namespace platform
