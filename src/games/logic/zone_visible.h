// The part of the drawing area that the player sees, and the width at which a puzzle lays
// itself out so that everything the player reads or presses lies whole in it. A puzzle drawn
// for the screen's width keeps that width unless something would fall outside the game window;
// it is then drawn for the widest narrower width at which all fits, and when no width does, for
// the screen's width after all.
#pragma once

#include <cstdint>
#include <functional>

#include "host/jeu.h"
#include "shapes/basic_point.h"

namespace Torvex {

struct Zone {
  double largeur = 0;
  double hauteur = 0;
  /// The rows and columns kept clear along each edge, so that nothing is drawn against the
  /// menu bar or the window's border.
  double marge = 0;
  /// The box of half width `dx` and half height `dy` around p lies in the zone, `marge` from
  /// each edge or more.
  [[nodiscard]] bool contient(const Shapes::BasicPoint& p, double dx, double dy) const {
    return p.x - dx >= marge && p.y - dy >= marge && p.x + dx <= largeur - marge &&
           p.y + dy <= hauteur - marge;
  }
  /// The square of half side `demi` around p lies in the zone, `marge` from each edge or more.
  [[nodiscard]] bool contient(const Shapes::BasicPoint& p, double demi) const {
    return contient(p, demi, demi);
  }
};

/// The clearance a puzzle keeps along the edges of the window.
constexpr double kDegagement = Jeu::kDegagement;

/// The game window's drawing area within `largeur` × `hauteur` (all of it when no game window
/// is open), `kDegagement` kept clear along its edges.
Zone ZoneVisible(std::int64_t largeur, std::int64_t hauteur);

/// The widest width from `largeur` down to 1 at which `tient` holds; `largeur` itself when it
/// holds at none.
std::int64_t LargeurQuiTient(std::int64_t largeur, const std::function<bool(std::int64_t)>& tient);

}  // namespace Torvex
