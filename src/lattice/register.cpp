#include "lattice/register.h"

#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuTreillis() {}

}  // namespace Torvex
