#include "host/jeux.h"

#include <map>
#include <string>

#include "app/app.h"
#include "host/work_window.h"

namespace Torvex {

namespace {
std::map<std::string, Fabrique, std::less<>>& Fabriques() {
  static std::map<std::string, Fabrique, std::less<>> f;
  return f;
}
}  // namespace

const JeuDef* TrouverJeu(std::string_view id) {
  for (const auto& j : kJeux)
    if (j.id == id) return &j;
  return nullptr;
}

void EnregistrerJeu(std::string_view id, Fabrique fabrique) {
  Fabriques()[std::string(id)] = std::move(fabrique);
}

bool JeuEnregistre(std::string_view id) {
  return Fabriques().contains(id);
}

void AfficherJeuAlea() {
  App().currentjeu.reset();
  const auto it = Fabriques().find(App().NomJeu);
  if (it != Fabriques().end() && TrouverJeu(App().NomJeu)) {
    // Only a finished constructor makes the new game current.
    JeuPtr jeu = it->second();
    App().currentjeu = std::move(jeu);
  }
  if (auto w = App().wnd) w->Refresh(true);
}

}  // namespace Torvex
