#include "host/jeu.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "host/work_window.h"
#include "platform/dialogs.h"

namespace Torvex {

bool finished = false;

Jeu::Jeu() = default;
Jeu::~Jeu() = default;

void Jeu::layout() {
  // The room that the maximised game window has: the screen less the desktop's panels, on any
  // side. Without a panel, the whole screen.
  largeur = App().freeWidth();
  hauteur = App().freeHeight();
  coeff = 1.0;
}

std::int64_t Jeu::Leve(double bas) {
  const auto& w = App().wnd;
  if (!w || !w->isOpen() || w->Height() <= 0) return 0;
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(
                                       bas + kDessousFenetre - static_cast<double>(w->Height()))));
}

void Jeu::bravo() {
  platform::MessageDialog d;
  d.icon = platform::MessageDialog::Icon::Caution;
  d.ActionCaption = "OK";
  if (!sol2) {
    d.Message = "Désolé, la solution n'est pas correcte";
  } else {
    if (auto w = App().wnd) w->Refresh(true);
    finished = true;
    d.Message = sol1 ? "Félicitations, tout est correct"
                     : "Félicitations, votre solution est correcte et différente de la mienne!";
  }
  d.ShowModal();
}

void Jeu::cacherboutons() {
  auto w = App().wnd;
  for (std::int64_t i = 0; i <= 2; ++i) platform::NotNil(w)->RepBut(i).setVisible(false);
}

void Jeu::CloseGame() {
  if (App().NomJeu == "JeuPrCro" && taille == 4) {
    auto w = App().wnd;
    for (std::int64_t i = 0; i <= 6; ++i) platform::NotNil(w)->EditF(i).setVisible(false);
  }
  App().currentjeu.reset();
}

bool Jeu::PointInSquare(std::int64_t x, std::int64_t y, std::int64_t x0, std::int64_t y0,
                        std::int64_t side) {
  return x0 <= x && x <= x0 + side && y0 <= y && y <= y0 + side;
}

}  // namespace Torvex
