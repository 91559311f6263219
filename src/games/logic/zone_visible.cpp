#include "games/logic/zone_visible.h"

#include <algorithm>

#include "app/app.h"
#include "host/work_window.h"

namespace Torvex {

Zone ZoneVisible(std::int64_t largeur, std::int64_t hauteur) {
  Zone z{static_cast<double>(largeur), static_cast<double>(hauteur), kDegagement};
  const auto& w = App().wnd;
  if (w && w->isOpen() && w->Width() > 0 && w->Height() > 0) {
    z.largeur = std::min(z.largeur, static_cast<double>(w->Width()));
    z.hauteur = std::min(z.hauteur, static_cast<double>(w->Height()));
  }
  return z;
}

std::int64_t LargeurQuiTient(std::int64_t largeur, const std::function<bool(std::int64_t)>& tient) {
  for (std::int64_t l = largeur; l >= 1; --l)
    if (tient(l)) return l;
  return largeur;
}

}  // namespace Torvex
