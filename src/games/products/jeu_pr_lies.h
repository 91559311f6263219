// "Produits liés": a hidden n × n grid of numbers from 1 to 10 (repeats allowed), whose products
// of neighbouring cells are shown to the right of each row and under each column, in their order
// along the line or shuffled within it, by level. The player fills the grid with numbers dragged
// from a reserve row of 1 to 10 that never runs out; a press on a cell empties it. A grid passes
// when every line gives its shown products, in any order.
#pragma once

#include <cstdint>
#include <memory>

#include "games/products/product_game.h"
#include "platform/array.h"
#include "platform/graphics.h"
#include "shapes/basic_point.h"
#include "shapes/grille.h"
#include "shapes/ligne.h"

namespace Torvex {

class JeuPrLies : public ProductGame {
 public:
  /// Codes and check marks from app, a new hidden grid and its shown products, the layout, then
  /// a restart (which repaints).
  JeuPrLies();

  /// The grid's top-left and bottom-right corners; the corners of each row's products and of
  /// each column's products.
  Shapes::BasicPoint bp0, bp1;
  platform::Array<Shapes::BasicPoint> bp3 = platform::Array<Shapes::BasicPoint>(5),
                                      bp4 = platform::Array<Shapes::BasicPoint>(5);
  /// The player's grid (its labels show data4) and the product figures of the rows and columns.
  std::shared_ptr<Shapes::Grille> G1;
  platform::Array<std::shared_ptr<Shapes::Ligne>> G3 =
      platform::Array<std::shared_ptr<Shapes::Ligne>>(5);
  platform::Array<std::shared_ptr<Shapes::Colonne>> G4 =
      platform::Array<std::shared_ptr<Shapes::Colonne>>(5);
  double h0 = 0, w0 = 0;
  /// Products of neighbours in the hidden grid: pl(i, k) along row i, pc(k, j) down column j.
  platform::Ints2D pc{4, 4}, pl{4, 4};
  /// The reserve's numbers 1 to 10.
  platform::Ints prime = platform::Ints(11);
  /// Products of neighbours in the player's grid, indexed as pl and pc.
  platform::Ints2D prodatc{5, 5}, prodatl{5, 5};
  /// The products shown: prodli(i, k) is the k-th to the right of row i, prodcol(k, j) the k-th
  /// under column j.
  platform::Ints2D prodcol{5, 5}, prodli{5, 5};
  /// The hidden grid.
  platform::Ints2D resu{5, 5};

  void engendrergrille() override;
  void Fixedim(std::int64_t code) override;
  void layout() override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void MouseUp(std::int64_t x, std::int64_t y) override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void Valider() override;

  /// The hidden products, and those shown: in order at level 3, shuffled otherwise.
  void CalculerNombres();
  void CalculerProduitsData();
  void MelangerProduits();

 protected:
  platform::TextShape* etiquetteMain() override { return G1 ? G1->st.get() : nullptr; }

 private:
  void fillGrid();
};

}  // namespace Torvex
