#include "games/grundy/register.h"

#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxGrundy() {}

}  // namespace Torvex
