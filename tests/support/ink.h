// What a shape draws, measured in pixels: the window tests compare it with the window and with
// the other figures, as the player sees them.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>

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

}  // namespace play
