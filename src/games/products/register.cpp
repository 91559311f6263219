#include "games/products/register.h"

#include <memory>

#include "games/products/jeu_pr_cro.h"
#include "games/products/jeu_pr_cub.h"
#include "games/products/jeu_pr_lies.h"
#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxProduits() {
  EnregistrerJeu("JeuPrCro", [] { return std::make_shared<JeuPrCro>(); });
  EnregistrerJeu("JeuPrCub", [] { return std::make_shared<JeuPrCub>(); });
  EnregistrerJeu("JeuPrLies", [] { return std::make_shared<JeuPrLies>(); });
}

}  // namespace Torvex
