#include "games/grid/register.h"

#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxGrille() {}

}  // namespace Torvex
