#include "games/products/product_game.h"

#include <algorithm>

#include "app/app.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/color.h"
#include "platform/text.h"

namespace Torvex {

void RepaintNow() {
  if (auto w = App().wnd) w->Refresh(true);
}

ProductGame::ProductGame() {
  travel = Products::kVide;
}

void ProductGame::fixerCodes(std::string_view id) {
  const JeuDef* def = platform::NotNil(TrouverJeu(id));
  const std::string name(id);
  // A code 5 left by a game with three items is played as the last item, 4, as each puzzle
  // played 5; app keeps the 5.
  taille = BornerCode(App().Taille, def->tailles.count);
  Menus::CocherTailleMenu(name, taille - 3);
  Niveau = BornerCode(App().niveau, def->niveaux.count);
  Menus::CocherNiveauMenu(name, Niveau - 3);
}

void ProductGame::MouseDrag(std::int64_t x, std::int64_t y) {
  if (!enMain()) return;
  if (auto* label = etiquetteMain()) {
    label->X = static_cast<double>(x);
    label->Y = static_cast<double>(y);
  }
  RepaintNow();
}

void ProductGame::recoverHand() {
  if (!enMain()) return;
  const std::int64_t v = travel;
  emptyHand();
  sendHome(v);
}

bool ProductGame::pressOnReserve(std::int64_t x, std::int64_t y) {
  recoverHand();
  const std::int64_t k = G2->MouseInLigne(static_cast<double>(x), static_cast<double>(y));
  if (k < 0 || k >= G2->Cardinal) return false;
  takeFromReserve(k, x, y);
  return true;
}

void ProductGame::take(std::int64_t v, std::int64_t x, std::int64_t y) {
  travel = v;
  auto* label = etiquetteMain();
  if (!label) return;
  label->Text = enMain() ? platform::Str(v) : std::string();
  label->X = static_cast<double>(x);
  label->Y = static_cast<double>(y);
}

void ProductGame::takeFromReserve(std::int64_t k, std::int64_t x, std::int64_t y) {
  take(nombres(k), x, y);
  if (unlimitedReserve()) return;
  nombres(k) = Products::kVide;
  fillReserve();
}

void ProductGame::sendHome(std::int64_t v) {
  if (v == Products::kVide || unlimitedReserve()) return;
  const std::int64_t k = homeCell(v);
  if (k < 0) return;
  nombres(k) = v;
  fillReserve();
}

void ProductGame::emptyHand() {
  travel = Products::kVide;
  if (auto* label = etiquetteMain()) label->Text.clear();
}

void ProductGame::fillReserve() {
  if (G2) G2->GarnirLigne(nombres, 30 * coeff, platform::kBlack, "Helvetica", true, false);
}

double ProductGame::largeurVue() const {
  const auto& w = App().wnd;
  if (!w || !w->isOpen() || w->Width() <= 0) return static_cast<double>(largeur);
  return static_cast<double>(std::min(largeur, w->Width()));
}

double ProductGame::hauteurVue() const {
  const auto& w = App().wnd;
  if (!w || !w->isOpen() || w->Height() <= 0) return static_cast<double>(hauteur);
  return static_cast<double>(std::min(hauteur, w->Height()));
}

std::int64_t ProductGame::homeCell(std::int64_t v) const {
  return homes.indexOf(v);
}

}  // namespace Torvex
