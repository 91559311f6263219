// The square cell of every grid, row, column and set of squares, with its hit test, and the
// checkerboard drawing made by stamping one square many times.
//
// The square keeps its own copy of its centre; the hit test follows `center` and `cot`, not the
// outline or the position X/Y.
#pragma once

#include <cstdint>

#include "platform/color.h"
#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"

namespace Shapes {

class Carre : public platform::Figure {
 public:
  /// A square of side s drawn around the centre, in the figure's own coordinates.
  Carre(const BasicPoint& centre, double s);
  /// A square of side s with its top-left corner at the figure's origin; the centre stays at
  /// (0, 0). Copies drawn `cot` apart tile edge to edge.
  explicit Carre(double s);

  /// Outlines of (ni + 1) × (nj + 1) cells from (x0, y0), then a filled inner square at two
  /// thirds of the side in each, shifted by 10·k. Leaves the square with the inner settings.
  void Damier(double x0, double y0, std::int64_t ni, std::int64_t nj, double k,
              platform::Color borderColour, platform::Color fillColour, platform::Graphics& g);
  /// Draws the square (ni + 1) × (nj + 1) times, `cot` apart; i steps right, j down.
  void drawgrille(double x0, double y0, std::int64_t ni, std::int64_t nj, platform::Graphics& g);
  /// Within `cot`/2 of `center` on both axes, edges included.
  [[nodiscard]] bool MouseInSquare(double x, double y) const;
  void paint(platform::Graphics& g, double x, double y);
  /// Changes the side used by the hit test; the outline stays.
  void update(double v);

  BasicPoint center;
  double cot = 0;
};

}  // namespace Shapes
