// A row (`Ligne`, left to right) or a column (`Colonne`, top to bottom) of equal square cells,
// each with one number label: the results beside a grid and the reserve rows of numbers that the
// player drags from. A row's labels hang 12 pixels above the cell centres, as a grid's do; a
// column's stand on the centres.
//
// Members: the squares in index order, then the labels in index order. A fill sizes `snl` to a
// fixed capacity, 17 labels for a row and 5 for a column; the entries past the last cell are
// empty, and a fill of a longer row or column raises the out-of-bounds error without changing
// anything.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/array.h"
#include "platform/color.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"
#include "shapes/carre.h"

namespace Shapes {

/// The labels of a grid and of a row stand with the top of their digits this far above their
/// cells' centres, so that the digits are centred on the cells.
constexpr double kLabelAuDessus = 12;

class Ligne : public platform::Group {
 public:
  static constexpr std::int64_t kCapacite = 17;

  /// n cells of side cot from `origin`, the top-left corner of cell 0.
  Ligne(const BasicPoint& origin, std::int64_t n, double cot, platform::Color borderColour,
        platform::Color fillColour, std::int64_t borderOpacity, std::int64_t fillOpacity);

  /// Label i shows tab(i) (nothing for kVide) in the given style.
  void GarnirLigne(const platform::Ints& tab, double size, platform::Color colour,
                   const std::string& font, bool bold, bool italic);
  /// The cell under (x, y), the lower index on a shared edge; -1 when none.
  [[nodiscard]] std::int64_t MouseInLigne(double x, double y) const;

  BasicPoint bp0;
  std::int64_t Cardinal = 0;
  double cot = 0;
  platform::Array<std::shared_ptr<Carre>> Qu;
  platform::Array<std::shared_ptr<platform::TextShape>> snl;
  /// Index of the last cell.
  std::int64_t w = 0;
};

class Colonne : public platform::Group {
 public:
  static constexpr std::int64_t kCapacite = 5;

  /// n cells of side cot from `origin`, the top-left corner of cell 0.
  Colonne(const BasicPoint& origin, std::int64_t n, double cot, platform::Color borderColour,
          platform::Color fillColour, std::int64_t borderOpacity, std::int64_t fillOpacity);

  /// Label i shows tab(i) (nothing for kVide) in the given style.
  void GarnirColonne(const platform::Ints& tab, double size, platform::Color colour,
                     const std::string& font, bool bold, bool italic);
  /// Raises the labels to the height of a grid's labels, for a column of results beside the
  /// rows of a grid: each then stands level with the numbers of its row.
  void AlignerSurGrille();

  BasicPoint bp0;
  double cot = 0;
  /// Index of the last cell.
  std::int64_t h = 0;
  platform::Array<std::shared_ptr<Carre>> Qu;
  platform::Array<std::shared_ptr<platform::TextShape>> snl;
};

}  // namespace Shapes
