// "Retournements": a figure of red and blue medals (triangle, square or pentagon) beside its
// numbered target pictures. Each action square turns the three medals of one line over; the
// player builds the one target the start can reach and presses that target's answer square,
// which is judged at once. This class holds the configurations, draws the figure and the
// targets, and turns presses on the click squares into moves and answers; the rules are in
// retournements.h and the positions in figures_ret.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/logic/retournements.h"
#include "host/jeu.h"
#include "platform/array.h"
#include "platform/color.h"
#include "shapes/disque.h"
#include "shapes/set_of_squares.h"

namespace Torvex {

class JeuRet final : public Jeu {
 public:
  /// A new puzzle of the figure that app.Taille names, with a random start.
  JeuRet();

  std::shared_ptr<Shapes::SetOfSquares> Buts;
  /// Row 0: the player's figure; rows 1 to Nsol: the target configurations.
  Ret::Configurations colsolu{9, 6};
  /// The start configuration.
  platform::Array<platform::Color> coul;
  std::shared_ptr<Shapes::Disque> D;
  std::int64_t dx = 0;
  std::int64_t nbut = 0;
  std::int64_t Nmax = 0;
  std::int64_t Nsol = 0;
  std::int64_t Numsol = 0;
  /// The outline of the figure drawn last.
  std::vector<std::pair<double, double>> pol;
  std::int64_t tx = 0;
  std::int64_t ty = 0;
  platform::Ints x;
  platform::Ints y;

  void engendrergrille() override;
  /// Action square n turns its line over; answer square n judges its target.
  void ExecuterActionBut(std::int64_t n) override;
  void layout() override;
  /// Acts on every click square under the press.
  bool MouseDown(std::int64_t px, std::int64_t py) override;
  void paint(platform::Graphics& g) override;
  /// The start configuration again.
  void Reset() override;
  using Jeu::Valider;

  /// The verdict message on the answer k.
  void Bravo(std::int64_t k);
  void carre(platform::Graphics& g, std::int64_t cote, std::int64_t x0, std::int64_t y0,
             std::int64_t d);
  [[nodiscard]] static std::string couleur(platform::Color c);
  void CreerButs(std::int64_t i, std::int64_t j);
  /// True when the figure equals a target, whose number goes to Numsol.
  bool Detectsolu();
  void GarnirButs();
  void InverserMedaille(std::int64_t i);
  void penta(platform::Graphics& g, std::int64_t cote, std::int64_t x0, std::int64_t y0,
             std::int64_t d);
  void solutionscarre(platform::Graphics& g);
  void solutionspenta(platform::Graphics& g);
  void SolutionsTriangle(platform::Graphics& g);
  void Triangle(platform::Graphics& g, std::int64_t cote, std::int64_t x0, std::int64_t y0,
                std::int64_t d);
  /// Judges the answer "target k" against the figure as it stands.
  void Valider(std::int64_t k);

 private:
  /// Draws one figure with the colours of configuration d, and keeps its medals in x and y.
  void dessiner(platform::Graphics& g, std::int64_t cote, std::int64_t x0, std::int64_t y0,
                std::int64_t d);
  /// Draws every target picture of the figure.
  void dessinerCibles(platform::Graphics& g);

  std::int64_t div_ = 0;
};

}  // namespace Torvex
