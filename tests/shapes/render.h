// Drawing figures into an image, for the tests that look at pixels.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>

#include "platform/graphics.h"

namespace shapes_test {

/// Fonts need an application object; the shared test main may already have made one.
inline void EnsureApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test_shapes";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

/// An image of the given size on a white ground, drawn by `draw`; with a scale of 2 it has twice
/// the pixels, as on a high-density screen, and the same coordinates.
inline QImage Draw(int w, int h, const std::function<void(platform::Graphics&)>& draw,
                   int scale = 1) {
  EnsureApp();
  QImage img(w * scale, h * scale, QImage::Format_ARGB32);
  img.setDevicePixelRatio(scale);
  img.fill(Qt::white);
  QPainter p(&img);
  platform::Graphics g(p, w, h);
  draw(g);
  p.end();
  return img;
}

inline QImage Draw(int w, int h, const platform::Shape& s, double dx = 0, double dy = 0) {
  return Draw(w, h, [&](platform::Graphics& g) { g.drawObject(s, dx, dy); });
}

inline bool Dark(const QImage& img, int x, int y) {
  return qGray(img.pixel(x, y)) < 128;
}

/// Bounding box of the dark pixels of the whole image; empty when there are none.
inline QRect Ink(const QImage& img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Dark(img, x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace shapes_test
