// The part of the drawing area that the player sees, and the width at which a puzzle lays
// itself out so that every click square and every medal lies in it. A puzzle drawn for the
// screen's width keeps that width unless something the player must see or press would fall
// outside the game window; it is then drawn for the widest narrower width at which all fits.
#pragma once

#include <cstdint>
#include <functional>

#include "shapes/basic_point.h"

namespace Torvex {

struct Zone {
  double largeur = 0;
  double hauteur = 0;
  /// The square of half side `demi` around p lies in the zone, edges included.
  [[nodiscard]] bool contient(const Shapes::BasicPoint& p, double demi) const {
    return p.x - demi >= 0 && p.y - demi >= 0 && p.x + demi <= largeur && p.y + demi <= hauteur;
  }
};

/// The game window's drawing area within `largeur` × `hauteur` (all of it when no game window
/// is open).
Zone ZoneVisible(std::int64_t largeur, std::int64_t hauteur);

/// `largeur` when `tient(largeur)` holds, else the widest smaller width at which it holds (1 when
/// none does).
std::int64_t LargeurQuiTient(std::int64_t largeur, const std::function<bool(std::int64_t)>& tient);

}  // namespace Torvex
