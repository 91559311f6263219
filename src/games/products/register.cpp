#include "games/products/register.h"

#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxProduits() {}

}  // namespace Torvex
