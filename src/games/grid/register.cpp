#include "games/grid/register.h"

#include <memory>

#include "games/grid/jeu_deco.h"
#include "games/grid/jeu_gril.h"
#include "games/grid/jeu_moy.h"
#include "games/grid/jeu_mur.h"
#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxGrille() {
  EnregistrerJeu("JeuDecoP", [] { return std::make_shared<JeuDeco>(JeuDeco::kProduits); });
  EnregistrerJeu("JeuDecoS", [] { return std::make_shared<JeuDeco>(JeuDeco::kSommes); });
  EnregistrerJeu("JeuMurP", [] { return std::make_shared<JeuMur>(JeuMur::kProduits); });
  EnregistrerJeu("JeuMurS", [] { return std::make_shared<JeuMur>(JeuMur::kSommes); });
  EnregistrerJeu("JeuMoy", [] { return std::make_shared<JeuMoy>(); });
  EnregistrerJeu("JeuGril", [] { return std::make_shared<JeuGril>(); });
}

}  // namespace Torvex
