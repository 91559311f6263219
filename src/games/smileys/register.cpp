#include "games/smileys/register.h"

#include <memory>

#include "games/smileys/jeu_smileys.h"
#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxSmileys() {
  EnregistrerJeu("JeuSmileys", [] { return std::make_shared<JeuSmileys>(); });
}

}  // namespace Torvex
