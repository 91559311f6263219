// Numbered discs of one size at centres of the caller's choosing, disc i showing i + 1: the board
// of Juniper Green. The group holds the discs only; a disc's own `Paint` draws its number too.
//
// `bp0(i)` and `Di(i)->center` are copies of the caller's centre i.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/array.h"
#include "platform/color.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"
#include "shapes/disque.h"

namespace Shapes {

class SetOfDiscs : public platform::Group {
 public:
  /// n discs of diameter d at centres(0) to centres(n - 1); k has no effect.
  SetOfDiscs(const platform::Array<BasicPoint>& centres, std::int64_t n, double d, double k,
             platform::Color borderColour, platform::Color fillColour, std::int64_t borderOpacity,
             std::int64_t fillOpacity);

  /// Takes the arguments of the square set's fill and changes nothing: the labels are the
  /// numbers written by the constructor.
  void Garnir(const platform::Ints& tab, double size, platform::Color colour,
              const std::string& font, bool bold, bool italic);
  /// The number written on the disc pressed at p (its label read as a whole number), 0 when no
  /// disc is pressed or its label is no whole number.
  /// A press on a drawn disc, its outline included, picks that disc, the one with the nearest
  /// centre if two are drawn there; elsewhere the first disc whose hit zone (PointInDisc) holds p.
  [[nodiscard]] std::int64_t IdentifierDisque(const BasicPoint& p) const;

  platform::Array<BasicPoint> bp0;
  std::int64_t Cardinal = 0;
  platform::Array<std::shared_ptr<Disque>> Di;
  double ray = 0;
};

}  // namespace Shapes
