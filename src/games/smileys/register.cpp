#include "games/smileys/register.h"

#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxSmileys() {}

}  // namespace Torvex
