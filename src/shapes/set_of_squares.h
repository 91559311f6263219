// Square cells of one side at centres of the caller's choosing, each with a number label: the
// faces of the cube net and the click zones of the hexagon and medal puzzles. A user hit-tests
// the squares one by one with `Qu(i)->MouseInSquare`.
//
// Members: the squares in index order, then the labels in index order. `bp0(i)` and
// `Qu(i)->center` are copies of the caller's centre i.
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

class SetOfSquares : public platform::Group {
 public:
  /// n squares of the given side around centres(0) to centres(n - 1); k has no effect.
  SetOfSquares(const platform::Array<BasicPoint>& centres, std::int64_t n, double side, double k,
               platform::Color borderColour, platform::Color fillColour, std::int64_t borderOpacity,
               std::int64_t fillOpacity);

  /// Label i shows tab(i), nothing for kVide; the labels keep the style they were built with,
  /// whatever the other arguments say.
  void Garnir(const platform::Ints& tab, double size, platform::Color colour,
              const std::string& font, bool bold, bool italic);

  platform::Array<BasicPoint> bp0;
  std::int64_t Cardinal = 0;
  double cot = 0;
  platform::Array<std::shared_ptr<Carre>> Qu;
  platform::Array<std::shared_ptr<platform::TextShape>> snl;
};

}  // namespace Shapes
