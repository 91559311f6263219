#include "lattice/register.h"

#include <memory>

#include "app/app.h"
#include "host/jeux.h"
#include "lattice/jeu_comp_tre.h"

namespace Torvex {

void EnregistrerJeuTreillis() {
  EnregistrerJeu("JeuCompTre", [] { return std::make_shared<JeuCompTre>(App().Taille); });
}

}  // namespace Torvex
