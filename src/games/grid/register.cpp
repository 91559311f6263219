#include "games/grid/register.h"

#include <memory>

#include "games/grid/jeu_gril.h"
#include "games/grid/jeu_moy.h"
#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxGrille() {
  EnregistrerJeu("JeuMoy", [] { return std::make_shared<JeuMoy>(); });
  EnregistrerJeu("JeuGril", [] { return std::make_shared<JeuGril>(); });
}

}  // namespace Torvex
