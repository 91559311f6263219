// The node figures of a divisor lattice: one disc and one number label per node, on a grid
// spanned by two step points and centred on the screen. Revealing a node puts a label box in the
// place of its disc (`Substitute`); hiding it again puts the disc back (`Replace`).
//
// The group holds the node figures first, in node order, then the labels in the same order, so
// the labels are drawn over the figures. The tables take the size of the lattice.
#pragma once

#include <cstdint>
#include <memory>

#include "lattice/table3d.h"
#include "platform/array.h"
#include "platform/color.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"
#include "shapes/disque.h"
#include "shapes/rect.h"

namespace Shapes {

class DiscLattice : public platform::Group {
 public:
  /// P.x is the step of axis 0, P.y the step of axis 1 (upwards); Q is the step of axis 2 (to
  /// the right by Q.x, upwards by Q.y). The last four arguments are not used.
  DiscLattice(const BasicPoint& P, const BasicPoint& Q, std::int64_t nAxes,
              const platform::Ints& extents, std::int64_t card, double r, double scale,
              platform::Color c1, platform::Color c2, std::int64_t o1, std::int64_t o2);

  /// Puts the disc D back at the index where `Substitute` put a box in its place.
  void Replace(const std::shared_ptr<Disque>& D);
  /// Puts the box R in the place of the disc D and records the index in D's `Rang`; nothing when
  /// D is no longer an item.
  void Substitute(const std::shared_ptr<Disque>& D, const std::shared_ptr<Rect>& R);

  /// Index of node (i, j, k) in node order.
  [[nodiscard]] std::int64_t Rang(std::int64_t i, std::int64_t j, std::int64_t k) const;
  /// True when p lies on the figure drawn for the node: its disc, or the box in its place.
  [[nodiscard]] bool PointSurFigure(std::int64_t i, std::int64_t j, std::int64_t k,
                                    const BasicPoint& p) const;

  Table3D<BasicPoint> Bu;
  std::int64_t Card = 0;
  Table3D<std::shared_ptr<Disque>> Di;
  std::int64_t ndim = 0;
  double ray = 0;
  double sc = 0;
  Table3D<std::shared_ptr<platform::TextShape>> snl;
  platform::Ints tdim{0, 0, 0};
};

}  // namespace Shapes
