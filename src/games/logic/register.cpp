#include "games/logic/register.h"

#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxLogiques() {}

}  // namespace Torvex
