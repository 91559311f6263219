// "Produits croisés": a hidden grid of 3 rows and 3 or 4 columns of distinct numbers, whose row
// and column products are shown beside and under it; the player drags the numbers from the
// reserve row into the grid until every product matches. In the 3 × 4 size a panel of seven
// entry fields writes out the prime factorisation of any number typed into it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arith/naturel.h"
#include "games/products/product_game.h"
#include "platform/array.h"
#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/grille.h"
#include "shapes/ligne.h"

namespace Torvex {

class JeuPrCro : public ProductGame {
 public:
  /// Panel lines, one for each of the entry fields 0 to 6.
  static constexpr std::int64_t kLignesPanneau = 7;
  /// Room for the distinct primes of any 64-bit number (at most 15).
  static constexpr std::int64_t kPremiersMax = 16;

  /// Codes and check marks from app, a new hidden grid, its products, the layout, then a repaint.
  JeuPrCro();

  platform::Array<std::shared_ptr<platform::TextShape>> astring =
      platform::Array<std::shared_ptr<platform::TextShape>>(kLignesPanneau);
  /// The player's grid, kVide for an empty cell.
  platform::Ints2D cases{5, 5, Products::kVide};
  /// Products of the hidden grid's columns and rows.
  platform::Ints col = platform::Ints(5);
  platform::Ints lig = platform::Ints(5);
  /// The primes and exponents last written on each panel line.
  platform::Ints2D expo{8, kPremiersMax};
  platform::Ints2D factor{8, kPremiersMax};
  /// The answer grid, the column-product row and the row-product column (the reserve is G2).
  std::shared_ptr<Shapes::Grille> G1;
  std::shared_ptr<Shapes::Ligne> G3;
  std::shared_ptr<Shapes::Colonne> G4;
  double h0 = 0, h1 = 0, w0 = 0, w1 = 0;
  /// The puzzle's numbers in reserve order: prime(k) is at home in reserve cell k.
  platform::Ints prime = platform::Ints(17);
  /// The hidden grid.
  platform::Ints2D resu{5, 5};

  void calculerproduits() override;
  void engendrergrille() override;
  void Fixedim(std::int64_t code) override;
  void layout() override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void MouseUp(std::int64_t x, std::int64_t y) override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void Valider() override;
  /// Writes the factorisation of n on panel line k; a number without prime factors (below 2,
  /// or not read as a 64-bit number) empties the line. A factorisation too long for the room
  /// beside its field is written smaller, on as many rows as keep it largest.
  void factoriser(std::int64_t k, const Arith::Naturel& n) override;
  /// The whole text of panel line k, its rows joined.
  [[nodiscard]] std::string ligneEcrite(std::int64_t k) const;
  /// The rows of panel line k after its first, which is astring(k).
  [[nodiscard]] const std::vector<std::shared_ptr<platform::TextShape>>& suites(
      std::int64_t k) const {
    return suites_.at(static_cast<std::size_t>(k));
  }

  /// Draws the panel's heading, "Factorisations", just above its first field (nothing before
  /// a layout of the 3 × 4 size).
  void dessinerTitre(platform::Graphics& g) const;

  /// The largest column and row products of the hidden grid (0 without columns or rows).
  [[nodiscard]] std::int64_t cmax() const;
  [[nodiscard]] std::int64_t lmax() const;
  /// An empty grid, and every number in its home cell.
  void initialiser();

 protected:
  platform::TextShape* etiquetteMain() override { return G1 ? G1->st.get() : nullptr; }

 private:
  [[nodiscard]] std::int64_t count() const { return nlig * ncol; }
  void fillGrid();
  /// The panel's left edge w1, and the board's w0 where the panel would not fit beside it.
  void placerPanneau();
  /// Writes `texte` on a panel line, in rows when it is too long for the line's room.
  void ecrireLigne(platform::TextShape& line,
                   std::vector<std::shared_ptr<platform::TextShape>>& suites,
                   const std::string& texte) const;
  std::shared_ptr<platform::TextShape> titre_;
  std::array<std::vector<std::shared_ptr<platform::TextShape>>, kLignesPanneau> suites_;
};

}  // namespace Torvex
