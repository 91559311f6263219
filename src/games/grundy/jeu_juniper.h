// "Le jeu de Juniper Green": the player and the computer name numbers from 1 to Nmax in turn,
// the player first; the first number is even, every later one divides or is a multiple of the
// last, none is named twice, and the side that can name none has lost. The numbers are a star
// of discs around 1, with the primes on a circle and each composite on the ray of its largest
// prime.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arith/naturel.h"
#include "games/grundy/etat_jeu_juniper.h"
#include "games/grundy/jeu_grundy.h"
#include "platform/array.h"
#include "platform/random.h"
#include "shapes/basic_point.h"
#include "shapes/disque.h"
#include "shapes/rect.h"
#include "shapes/set_of_discs.h"

namespace Torvex {

/// A largest number from 5 to 20 other than the last game's.
std::int64_t TirerNmax(std::int64_t ancien, platform::Random& r);

/// The centres of the discs of 1 to nmax (entry n - 1 for n) around `centre`, the primes (in
/// ascending order) on the circle, every composite on its largest prime's ray at steps of d; the
/// angle of each prime's ray goes into `angles`.
platform::Array<Shapes::BasicPoint> PlacerEtoile(std::int64_t nmax,
                                                 const std::vector<std::int64_t>& premiers,
                                                 const Shapes::BasicPoint& centre, double d,
                                                 std::vector<double>& angles);

class JeuJuniper : public JeuGrundy {
 public:
  /// A new game with a largest number other than the last game's.
  JeuJuniper();
  /// A new game on the numbers 1 to nmax (5 to 20).
  explicit JeuJuniper(std::int64_t nmax);

  void engendrergrille() override;
  void layout() override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void MouseUp(std::int64_t x, std::int64_t y) override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  /// Plays the computer's number: builds or extends the graph when the position reached is not
  /// in it.
  void Valider() override;
  void CoupSuivant() override;
  void OrdiJoue() override;

  void AfficherResultat(platform::Graphics& g);
  /// Appends `root` to the graph and grows it with every position reachable from it.
  void CreerEtats(const EtatPtr& root);

  /// The current position.
  [[nodiscard]] EtatJeuJuniper& Position() const;

  std::int64_t Nmax = 0;
  std::vector<Arith::Naturel> Decomp;
  std::vector<Arith::Naturel> Prem;
  std::int64_t nprem = 0;
  std::shared_ptr<Shapes::SetOfDiscs> G1;
  std::shared_ptr<Shapes::Disque> DRes;
  std::shared_ptr<Shapes::Rect> R2;
  std::shared_ptr<platform::TextShape> ssres;
  std::vector<double> ang;
  std::shared_ptr<const RegleJuniper> regle;

 private:
  void Construire();
  /// Every disc not played: white when it may be played now, background green otherwise.
  void Recolorier();
  void Jouer(std::int64_t n);
};

}  // namespace Torvex
