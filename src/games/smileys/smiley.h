// The picture on one card of the Smiley triplets: a face wearing a hat, drawn as a retained
// group around the centre of the face. Four attributes of three values each (colour, size, hat,
// mouth) make the 81 cards; a card code 0 to 80 holds them as base-3 digits, lowest first: hat,
// size, colour, mouth.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/color.h"
#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/disque.h"

namespace Shapes {

/// The four attributes of a card, each 0 to 2.
struct AttributsCarte {
  std::int64_t couleur = 0;
  std::int64_t taille = 0;
  std::int64_t chapeau = 0;
  std::int64_t bouche = 0;
};

/// Splits a card code: hat = code mod 3, size = (code div 3) mod 3, colour = (code div 9) mod 3,
/// mouth = code div 27.
constexpr AttributsCarte Attributs(std::int64_t code) {
  return {(code / 9) % 3, (code / 3) % 3, code % 3, code / 27};
}

/// Face, hat and smile colours: red, yellow, teal.
inline constexpr std::array<platform::Color, 3> kCouleursSmiley = {0xFF0000, 0xFFFF00, 0x008888};
/// The figure's scale for each size: large, medium, small.
inline constexpr std::array<double, 3> kEchellesSmiley = {1.1, 0.7071067811865476, 0.4};

class Smiley : public platform::Group {
 public:
  static constexpr double kSansPlafond = std::numeric_limits<double>::infinity();

  /// The card of that code (0 to 80).
  explicit Smiley(std::int64_t code, double plafond = kSansPlafond);
  /// The card of those attributes (each 0 to 2). The face size follows the game window, with
  /// the current game's margin factor when a game is current; `plafond` caps the face diameter
  /// where the places on the board are smaller than the window would make the cards.
  Smiley(std::int64_t couleur, std::int64_t taille, std::int64_t chapeau, std::int64_t bouche,
         double plafond = kSansPlafond);

  /// The largest face diameter whose card, at its largest size, stands inside a place of
  /// w × h pixels (inside its border of width `bord`), laid on the place's centre or `chute`
  /// pixels below it.
  [[nodiscard]] static double PlafondPour(double w, double h, double bord, double chute);

  /// Draws the whole figure with its origin at its own X/Y plus (x, y).
  void paint(platform::Graphics& g, double x, double y) const;

  std::shared_ptr<platform::Curve> bord;
  std::shared_ptr<platform::Arc> chapboule;
  std::shared_ptr<platform::Figure> chapcarre;
  std::shared_ptr<platform::Figure> chapointu;
  double coeff = 0;
  std::shared_ptr<Disque> D;
  double dimd = 0;
  std::shared_ptr<platform::Curve> nez;
  std::shared_ptr<platform::Oval> oeil1;
  std::shared_ptr<platform::Oval> oeil2;
  std::shared_ptr<platform::Arc> souri;
  std::shared_ptr<platform::Arc> souri2;

 private:
  void construirebord();
  void construirechapeau(std::int64_t chapeau);
  void construiredisque(double plafond);
  void construirenez();
  void construiresourire(std::int64_t bouche, std::int64_t taille, platform::Color c);
  void construireyeux();
};

}  // namespace Shapes
