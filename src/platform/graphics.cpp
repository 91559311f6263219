#include "platform/graphics.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <list>
#include <map>
#include <numbers>
#include <tuple>
#include <unordered_map>

#include "platform/description.h"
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

/// Pictures of the shapes drawn lately, each as it looks at one scale, rotation and fraction of
/// a pixel: a board draws the same figures on every repaint, and copying their pixels is many
/// times quicker than drawing their outlines again. A picture is found by the shape's whole
/// description, so a shape that changes in any way is drawn anew. A shape seen for the first
/// time is drawn directly, and pictured when it is drawn again unchanged: a repaint after a
/// change costs no more than drawing the board.
class ShapeCache {
 public:
  struct Picture {
    QImage image;
    int left = 0, top = 0;  // device pixels from the shape's origin
    bool byItems = false;   // too large for one picture: its items have theirs
    [[nodiscard]] bool made() const { return !image.isNull(); }
  };

  const Picture* find(const std::string& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }

  const Picture* insert(const std::string& key, Picture pic) {
    if (const auto old = index_.find(key); old != index_.end()) {
      bytes_ -= old->second->second.image.sizeInBytes() + static_cast<qsizetype>(key.size());
      order_.erase(old->second);
      index_.erase(old);
    }
    bytes_ += pic.image.sizeInBytes() + static_cast<qsizetype>(key.size());
    order_.emplace_front(key, std::move(pic));
    index_[key] = order_.begin();
    while (bytes_ > kBudget && order_.size() > 1) {
      const auto& last = order_.back();
      bytes_ -= last.second.image.sizeInBytes() + static_cast<qsizetype>(last.first.size());
      index_.erase(last.first);
      order_.pop_back();
    }
    return &order_.front().second;
  }

  void clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
  }

  static constexpr qsizetype kBudget = qsizetype{32} << 20;
  /// Pictures are kept up to this size: a larger group is drawn item by item, each from a
  /// picture of its own, and a larger single shape directly.
  static constexpr double kLargest = static_cast<double>(kBudget) / 8;

 private:
  std::list<std::pair<std::string, Picture>> order_;  // most recently used first
  std::unordered_map<std::string, std::list<std::pair<std::string, Picture>>::iterator> index_;
  qsizetype bytes_ = 0;
};

ShapeCache& Cache() {
  static ShapeCache cache;
  return cache;
}

bool DrawCached(QPainter& p, const Shape& s, double dx, double dy);

/// Draws a group too large for one picture item by item, each from its own picture.
bool DrawItemsCached(QPainter& p, const Shape& s, double dx, double dy) {
  const auto* group = dynamic_cast<const Group*>(&s);
  if (!group) return false;
  p.save();
  p.translate(dx + s.X, dy + s.Y);
  if (s.Rotation != 0) p.rotate(s.Rotation * 180.0 / std::numbers::pi);
  if (s.Scale != 1.0) p.scale(s.Scale, s.Scale);
  for (std::int64_t i = 0; i < group->count(); ++i)
    if (const ShapePtr item = group->item(i))
      if (!DrawCached(p, *item, 0, 0)) item->render(p, 0, 0);
  p.restore();
  return true;
}

/// Draws the shape from its cached picture, making the picture first when there is none.
/// Returns false when the shape must be drawn directly.
bool DrawCached(QPainter& p, const Shape& s, double dx, double dy) {
  if (s.drawsInParentFrame() || p.opacity() != 1.0) return false;
  const QTransform d = p.deviceTransform();
  if (!d.isInvertible()) return false;
  const QPointF at = d.map(QPointF(dx + s.X, dy + s.Y));
  if (!std::isfinite(at.x()) || !std::isfinite(at.y())) return false;
  const double ix = std::floor(at.x());
  const double iy = std::floor(at.y());
  const double fx = at.x() - ix;
  const double fy = at.y() - iy;

  std::string key;
  key.reserve(512);
  description::Put(key, d.m11(), d.m12(), d.m21(), d.m22(), fx, fy);
  s.describe(key, false);

  const ShapeCache::Picture* pic = Cache().find(key);
  if (pic && pic->byItems) return DrawItemsCached(p, s, dx, dy);
  if (!pic || !pic->made()) {
    const Box b = s.placedBox();
    if (b.empty) return true;
    const QTransform local(d.m11(), d.m12(), d.m21(), d.m22(), fx, fy);
    const QRectF r = local.mapRect(QRectF(b.left, b.top, b.right - b.left, b.bottom - b.top))
                         .adjusted(-2, -2, 2, 2);
    if (!std::isfinite(r.left()) || !std::isfinite(r.top()) || !std::isfinite(r.right()) ||
        !std::isfinite(r.bottom()))
      return false;
    if (r.width() * r.height() * 4 > ShapeCache::kLargest) {
      if (!dynamic_cast<const Group*>(&s)) return false;
      ShapeCache::Picture split;
      split.byItems = true;
      Cache().insert(key, std::move(split));
      return DrawItemsCached(p, s, dx, dy);
    }
    if (!pic) {
      Cache().insert(key, {});  // seen once
      return false;
    }
    ShapeCache::Picture made;
    made.left = static_cast<int>(std::floor(r.left()));
    made.top = static_cast<int>(std::floor(r.top()));
    const int w = static_cast<int>(std::ceil(r.right())) - made.left;
    const int h = static_cast<int>(std::ceil(r.bottom())) - made.top;
    made.image = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    if (made.image.isNull()) return false;
    made.image.fill(Qt::transparent);
    {
      QPainter ip(&made.image);
      ip.setRenderHints(p.renderHints());
      ip.setTransform(
          QTransform(d.m11(), d.m12(), d.m21(), d.m22(), fx - made.left, fy - made.top));
      s.render(ip, -s.X, -s.Y);
    }
    pic = Cache().insert(key, std::move(made));
  }
  p.save();
  p.setWorldTransform(d.inverted() * p.worldTransform());  // device pixels, one for one
  // Copied one for one, the picture needs no smoothing, and asking for it takes the painter
  // off its fast path.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QPointF(ix + pic->left, iy + pic->top), pic->image);
  p.restore();
  return true;
}

}  // namespace

void ForgetShapePictures() {
  Cache().clear();
}

QFont MakeFont(const std::string& family, double pixelSize, bool bold, bool italic) {
  return CachedFont(family, pixelSize, bold, italic).first;
}

const QFontMetricsF& FontMetrics(const std::string& family, double pixelSize, bool bold,
                                 bool italic) {
  return CachedFont(family, pixelSize, bold, italic).second;
}

namespace {
/// The picture in the file, or null when it cannot be read.
std::unique_ptr<QImage> ReadPicture(const QString& file) {
  // Read as the file's name says first: guessing from the content loads every picture format
  // the toolkit knows, which costs more than reading the picture. Guessed only if that fails.
  QImageReader named(file, QFileInfo(file).suffix().toLatin1());
  named.setAutoDetectImageFormat(false);
  auto img = std::make_unique<QImage>(named.read());
  if (img->isNull() && (!img->load(file) || img->isNull())) return nullptr;
  return img;
}
}  // namespace

std::shared_ptr<Picture> Picture::Load(const std::string& path) {
  auto img = ReadPicture(QString::fromStdString(path));
  return img ? std::make_shared<Picture>(std::move(img)) : nullptr;
}

std::shared_ptr<Picture> Picture::LoadInBackground(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (!QFileInfo(file).isFile()) return nullptr;
  return std::make_shared<Picture>(std::async(std::launch::async, ReadPicture, file));
}

Picture::Picture(std::unique_ptr<QImage> image) : image_(std::move(image)) {}
Picture::Picture(std::future<std::unique_ptr<QImage>> reading) : reading_(std::move(reading)) {}
Picture::~Picture() = default;

const QImage& Picture::image() const {
  if (reading_.valid()) {
    image_ = reading_.get();
    if (!image_) image_ = std::make_unique<QImage>();
  }
  return *image_;
}
int Picture::width() const {
  return image().width();
}
int Picture::height() const {
  return image().height();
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
  if (!DrawCached(p_, s, x, y)) s.render(p_, x, y);
}

void Graphics::drawObject(const ShapePtr& s, double x, double y) {
  if (!s) throw NilObjectException("Nil shape");
  drawObject(*s, x, y);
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
  QRectF r(x, y, w, h);
  // At a scale of a fraction of a device pixel to the pixel (1.25, 1.5), the drawing area ends
  // inside a device pixel that its window still shows: a fill that reaches the area's right or
  // bottom edge covers that device pixel whole, or it would show pale over what lies beneath.
  // Where the area ends on a device pixel's edge, as at whole scales, the fill is unchanged.
  const bool right = x + w >= width_, bottom = y + h >= height_;
  if ((right || bottom) && w > 0 && h > 0) {
    const QTransform d = p_.deviceTransform();
    if (d.type() <= QTransform::TxScale && d.m11() > 0 && d.m22() > 0) {
      const QPointF edge = d.map(QPointF(width_, height_));
      const QPointF whole =
          d.inverted().map(QPointF(std::ceil(edge.x() - 1e-6), std::ceil(edge.y() - 1e-6)));
      if (right) r.setRight(std::max(r.right(), whole.x()));
      if (bottom) r.setBottom(std::max(r.bottom(), whole.y()));
    }
  }
  p_.fillRect(r, QColor(Red(ForeColor), Green(ForeColor), Blue(ForeColor)));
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
