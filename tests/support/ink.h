// What a shape draws, measured in pixels: the window tests compare it with the window and with
// the other figures, as the player sees them.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/shapes2d.h"

namespace play {

/// The pixels a shape inks when drawn alone at offset (dx, dy) on a window of the given size:
/// what the player sees of it, clipped to the window (an empty rectangle when nothing shows).
inline QRect Ink(const platform::Shape& s, int width, int height, double dx = 0, double dy = 0) {
  QImage img(width, height, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  {
    QPainter painter(&img);
    platform::Graphics g(painter, width, height);
    g.drawObject(s, dx, dy);
  }
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < width; ++x)
      if (qAlpha(line[x]) > 64) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

/// What a drawing area shows as painted now: the box of its pixels that are not of the
/// background colour `fond`, in the area's own pixels (an empty rectangle when none is).
inline QRect Ink(QWidget& surface, QRgb fond) {
  const QImage img = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int left = img.width(), right = -1, top = img.height(), bottom = -1;
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((line[x] & 0xFFFFFF) != (fond & 0xFFFFFF)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  if (right < 0) return {};
  // On a screen of two device pixels to the pixel, the pixel that holds each device pixel.
  const double dpr = img.devicePixelRatio();
  const auto px = [dpr](int v) { return static_cast<int>(std::floor(v / dpr)); };
  return {QPoint(px(left), px(top)), QPoint(px(right), px(bottom))};
}

/// The rows and columns that a drawing area of `w` × `h` pixels leaves clear around its ink.
struct Clear {
  int left, right, top, bottom;
};
inline Clear ClearAround(const QRect& ink, int w, int h) {
  return {ink.left(), w - 1 - ink.right(), ink.top(), h - 1 - ink.bottom()};
}

}  // namespace play
