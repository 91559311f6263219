// The board of square cells in rows and columns on which games show numbers or letters: for each
// cell a bordered square, an inner marker square and a label, and over everything a free label
// that a game moves with the mouse (the number being dragged). Arrays are indexed (row, column).
//
// Members, in drawing order: the cell squares row by row, then the upper layer `DD1` holding the
// markers row by row, the labels row by row and last the free label `st`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/array.h"
#include "platform/color.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"
#include "shapes/carre.h"

namespace Torvex {

/// Row and column count of the grid filled last; the games set them too, and the grid's hit test
/// searches that many rows and columns.
extern std::int64_t nlig, ncol;

}  // namespace Torvex

namespace Shapes {

class Grille : public platform::Group {
 public:
  /// `origin` is the top-left corner of cell (0, 0); markers have side cot·k; the colours and
  /// opacities are those of the cell squares.
  Grille(const BasicPoint& origin, std::int64_t rows, std::int64_t columns, double cot, double k,
         platform::Color borderColour, platform::Color fillColour, std::int64_t borderOpacity,
         std::int64_t fillOpacity);

  /// Shows the numbers of tab (kVide shows nothing) on rows × columns cells and styles every label
  /// so filled; records rows and columns in Torvex::nlig and Torvex::ncol.
  void GarnirGrille(const platform::Ints2D& tab, std::int64_t rows, std::int64_t columns,
                    double size, platform::Color colour, const std::string& font, bool bold,
                    bool italic);
  /// Shows letters, "A" for 0, on every cell; a cell holding kVide keeps its label untouched.
  void GarnirGrilleSymb(const platform::Ints2D& tab, double size, platform::Color colour,
                        const std::string& font, bool bold, bool italic);
  /// The cell under (x, y) as (row, column), searched over Torvex::nlig × Torvex::ncol in
  /// row-major order, so a shared border goes to the first cell; (-1, -1) when none.
  [[nodiscard]] BasicPoint MouseInGrille(double x, double y) const;

  BasicPoint bp0;
  BasicPoint bp1;
  BasicPoint bp2h;
  BasicPoint bp2v;
  double cot = 0;
  std::shared_ptr<platform::Group> DD1;
  double dist = 0;
  /// Index of the last row.
  std::int64_t h = 0;
  platform::Array2D<std::shared_ptr<Carre>> Qu;
  platform::Array2D<std::shared_ptr<Carre>> Qv;
  platform::Array2D<std::shared_ptr<platform::TextShape>> sn;
  std::shared_ptr<platform::TextShape> st;
  /// Index of the last column.
  std::int64_t w = 0;
};

}  // namespace Shapes
