// "Moyennes arithmétiques": cells in rows of 1-3-1 or 2-4-4-2, one entry field each, in which
// every cell with four neighbours is their mean; the player types the missing values, as whole
// numbers, fractions or decimals by the level. The game places the fields and reads them; the
// rules live in jeu_moy_plateau.h.
#pragma once

#include <cstdint>

#include "arith/fraction.h"
#include "games/grid/jeu_moy_plateau.h"
#include "host/jeu.h"
#include "platform/array.h"

namespace Torvex {

class JeuMoy : public Jeu {
 public:
  JeuMoy();

  /// The number of cells of the board the size code names.
  void fixedim();
  void engendrergrille() override;
  void layout() override;
  /// Takes the text of field k as the player's answer for cell k, unless the cell is given.
  void lirerepo(std::int64_t k) override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void Valider() override;
  /// At "Décimaux", a fraction typed in field k is rewritten as its decimal text when that text
  /// is exact.
  void FinChamp(std::int64_t k) override;

  PlateauMoy plateau;
  /// The player's value for each cell by field index; invalid (0/0) for none.
  platform::Array<Arith::Fraction> reponses;
  /// Cells on the board.
  std::int64_t ncases = 0;

  /// Where cell k is drawn: its square's left, top and side.
  struct Cadre {
    double x, y, cote;
  };
  [[nodiscard]] Cadre cadre(std::int64_t k) const;

 private:
  [[nodiscard]] bool aTrouver(std::int64_t k) const;
  double x0_ = 0, y0_ = 0, cote_ = 0;
  double tailleTexte_ = 0;
};

}  // namespace Torvex
