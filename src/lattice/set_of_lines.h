// The edge lines of a divisor lattice: one straight line for each row of nodes parallel to an
// axis, coloured by axis. The node figures drawn over the lines hide them at the nodes, so what
// shows are the edges between neighbouring divisors.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"

namespace Shapes {

class SetOfLines : public platform::Group {
 public:
  /// One line per segment, in order; its colour follows from its index, the node counts of the
  /// axes and the number of axes d (1 to 3; any other d gives no line).
  SetOfLines(const std::vector<BiBPoint>& segments, const platform::Ints& counts, std::int64_t d);

  /// Never filled: the lines live in the group.
  std::vector<std::shared_ptr<platform::Curve>> cs;
};

}  // namespace Shapes
