// "Hexagones": the player colours the cells of the right board so that every number of the left
// board counts the orange cells among its cell and the cells next to it. This class holds the
// puzzle and the player's colouring, places both boards, draws them and turns presses on the
// click squares into cell changes; the rules themselves are in plateau_hexa.h.
#pragma once

#include <cstdint>
#include <memory>

#include "host/jeu.h"
#include "platform/array.h"
#include "platform/color.h"
#include "shapes/hexagone.h"
#include "shapes/set_of_squares.h"

namespace Torvex {

class JeuHexa final : public Jeu {
 public:
  /// A new puzzle of the size that app.Taille names.
  JeuHexa();

  std::shared_ptr<Shapes::SetOfSquares> Buts;
  platform::Array2D<platform::Color> col{6, 7};
  platform::Ints2D datah{11, 11};
  std::int64_t depa = 0;
  std::int64_t depb = 0;
  double Depx = 0;
  double Depy = 0;
  std::shared_ptr<Shapes::Hexagone> Hexa;
  platform::Ints jmax{6};
  platform::Ints2D nomb{6, 7};
  platform::Ints2D prop{6, 7};
  platform::Ints2D resu{6, 7};
  double Vx = 0;
  double Vy = 0;

  void engendrergrille() override;
  /// Advances the cell of linear index n: white, grey, orange, white.
  void ExecuterActionBut(std::int64_t n) override;
  void layout() override;
  /// Acts on every click square under the press; never asks for the release.
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void paint(platform::Graphics& g) override;
  /// Every cell white again, the verdict cleared; the puzzle stays.
  void Reset() override;
  /// Refuses a board with white cells; otherwise shows the recounted numbers and the verdict.
  void Valider() override;

  void calculernombres();
  [[nodiscard]] std::int64_t casesvides() const;
  void colorier(std::int64_t i, std::int64_t j);
  void DrawGrille(platform::Graphics& g);
  void DrawGrilleSol(platform::Graphics& g);
  void DrawHexa(std::int64_t i, std::int64_t j, platform::Graphics& g);
  void Drawligne(std::int64_t i, double x, double y, std::int64_t n, platform::Graphics& g);
  void EcrireGrille(platform::Graphics& g);
  void EcrireGrilleSol(platform::Graphics& g);
  void EcrireLigne(std::int64_t i, double x, double y, std::int64_t n, platform::Graphics& g);
  void EcrireLigneSol(std::int64_t i, double x, double y, std::int64_t n, platform::Graphics& g);
  void engendrerligne(std::int64_t row, std::int64_t last);

 private:
  /// Calls f(i, x, y, n) for each row of the board at Depx, with its first cell's centre.
  template <class F>
  void pourChaqueRangee(F&& f) const;
  /// Writes one number a cell, as EcrireLigne does, from the array given.
  void ecrireNombres(const platform::Ints2D& t, std::int64_t i, double x, double y, std::int64_t n,
                     platform::Graphics& g) const;
  /// The cell width, √3 × cot.
  [[nodiscard]] double pas() const;
};

}  // namespace Torvex
