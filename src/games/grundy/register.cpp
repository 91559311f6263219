#include "games/grundy/register.h"

#include <memory>

#include "games/grundy/jeu_interdit.h"
#include "games/grundy/jeu_juniper.h"
#include "host/jeux.h"

namespace Torvex {

void EnregistrerJeuxGrundy() {
  EnregistrerJeu("JeuInterdit", [] { return std::make_shared<JeuInterdit>(); });
  EnregistrerJeu("JeuJuniper", [] { return std::make_shared<JeuJuniper>(); });
}

}  // namespace Torvex
