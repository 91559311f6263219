#include "games/catalogue.h"

#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeux() {}

}  // namespace Torvex
