#include "platform/array.h"

namespace platform {

void ThrowOutOfBounds(std::int64_t index, std::size_t size) {
  throw OutOfBoundsException("Index " + std::to_string(index) + " outside 0 to " +
                             std::to_string(static_cast<std::int64_t>(size) - 1));
}

}  // namespace platform
