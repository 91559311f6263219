#include "games/logic/register.h"

#include <memory>

#include "app/app.h"
#include "games/logic/jeu_hexa.h"
#include "games/logic/jeu_ret.h"
#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxLogiques() {
  // Both puzzles are the current game as soon as they are built.
  EnregistrerJeu("JeuHexa", [] {
    auto g = std::make_shared<JeuHexa>();
    App().currentjeu = g;
    return g;
  });
  EnregistrerJeu("JeuRet", [] {
    auto g = std::make_shared<JeuRet>();
    App().currentjeu = g;
    return g;
  });
}

}  // namespace Torvex
