// A white disc with a black border, and the label drawn over it: numbered discs, lattice nodes,
// medals, the smiley's face.
//
// `rayon` holds the drawn diameter, and `PointInDisc` answers within that distance of `center`:
// the hit zone is twice the drawn disc, so that it covers the 70 × 40 label the lattice lays over
// a node. The disc keeps its own copy of its centre.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"

namespace Shapes {

class Disque : public platform::Oval {
 public:
  /// A disc of diameter d with an empty label in Helvetica 30 at (0, 0), for its owner to place.
  Disque(const BasicPoint& centre, double d);
  /// A disc of diameter d without a label; its centre stays at (0, 0).
  explicit Disque(double d);

  /// Draws the disc at offset (x, y), then its label, if any, at the label's own position.
  void Paint(platform::Graphics& g, double x, double y);
  /// Closer to `center` than `rayon` (strictly).
  [[nodiscard]] bool PointInDisc(const BasicPoint& p) const;
  /// Redraws the disc with diameter d; `rayon` and the hit zone keep their value.
  void update(double d);

  BasicPoint center;
  /// The disc's index among the lattice's nodes; the disc itself never reads it.
  std::int64_t Rang = 0;
  double rayon = 0;
  std::shared_ptr<platform::TextShape> stm;
};

}  // namespace Shapes
