// The graphics context handed to paint handlers, and pictures.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/shapes2d.h"

class QPainter;
class QImage;

namespace platform {

class Picture {
 public:
  /// The picture in the file, or null when it cannot be read.
  static std::shared_ptr<Picture> Load(const std::string& path);
  /// The picture in the file, read on another thread while the caller goes on: its first use
  /// waits for the reading. Null when there is no such file; a file that cannot be read gives
  /// an empty picture (0 x 0), which draws nothing.
  static std::shared_ptr<Picture> LoadInBackground(const std::string& path);
  explicit Picture(std::unique_ptr<QImage> image);
  explicit Picture(std::future<std::unique_ptr<QImage>> reading);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  [[nodiscard]] const QImage& image() const;

 private:
  mutable std::future<std::unique_ptr<QImage>> reading_;
  mutable std::unique_ptr<QImage> image_;
};

/// Drops the pictures kept of shapes drawn lately (they are made again when next drawn).
void ForgetShapePictures();

class Graphics {
 public:
  Graphics(QPainter& painter, double width, double height);

  [[nodiscard]] double width() const { return width_; }
  [[nodiscard]] double height() const { return height_; }

  Color ForeColor = kBlack;
  std::string TextFont = "Helvetica";
  double TextSize = 12;  // pixels
  bool Bold = false;
  bool Italic = false;
  double PenWidth = 1;

  void drawObject(const Shape& s, double x = 0, double y = 0);
  void drawObject(const ShapePtr& s, double x = 0, double y = 0);
  /// Draws the source rectangle of the picture into the destination rectangle.
  void drawPicture(const Picture& pic, double x, double y, double w, double h, double sx = 0,
                   double sy = 0, double sw = -1, double sh = -1);
  /// Draws the text with the left end of its baseline at (x, y).
  void drawString(const std::string& text, double x, double y);
  [[nodiscard]] double stringWidth(const std::string& text) const;
  void drawLine(double x1, double y1, double x2, double y2);
  /// Outline of the polygon through the points, closed.
  void drawPolygon(const std::vector<std::pair<double, double>>& pts);
  void fillPolygon(const std::vector<std::pair<double, double>>& pts);
  void fillRect(double x, double y, double w, double h);
  void drawRect(double x, double y, double w, double h);
  void fillOval(double x, double y, double w, double h);
  void drawOval(double x, double y, double w, double h);

  QPainter& painter() { return p_; }

 private:
  void applyPen();
  void applyFont();
  QPainter& p_;
  double width_;
  double height_;
};

}  // namespace platform
