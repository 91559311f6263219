// The crossed products' panel on a 1280 × 720 screen with the wide cells of a column product
// above 9999: its heading, fields and lines stay on the screen, clear of the row products.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "app/app.h"
#include "games/products/jeu_pr_cro.h"
#include "host/work_window.h"
#include "support/player.h"

namespace {

std::shared_ptr<Torvex::JeuPrCro> Open(player::Player& p) {
  p.pick({"Torvex Arithmétiques", "Produits croisés"});
  p.pick({"Nombres", "Premiers de 2 à 23 ou de 2 à 37"});
  p.pick({"Taille", "3x4"});
  return std::dynamic_pointer_cast<Torvex::JeuPrCro>(App().currentjeu);
}

}  // namespace

TEST(ProductsSmallScreen, ThePanelOfWideCellsStaysInView) {
  std::uint64_t seed = 1;
  for (; seed < 100; ++seed) {
    player::Player probe(seed);
    if (Open(probe)->cmax() > 9999) break;
  }
  player::Player p(seed);
  auto g = Open(p);
  ASSERT_GT(g->cmax(), 9999);
  ASSERT_EQ(g->cot, 100);

  // The longest factorisation of a row product ends on the screen.
  p.type(3, "17160");
  p.pressReturn(3);
  ASSERT_EQ(g->astring(3)->Text, "(2^3).3.5.11.13");
  EXPECT_LE(g->astring(3)->X + g->astring(3)->textWidth(), static_cast<double>(g->largeur));

  // The fields stand right of the row products, the heading's text below the top edge.
  double rightOfProducts = 0;
  for (std::int64_t i = 0; i < Torvex::nlig; ++i) {
    const auto& label = *g->G4->snl(i);
    rightOfProducts = std::max(rightOfProducts, label.X + label.textWidth() / 2);
  }
  for (std::int64_t i = 0; i < 7; ++i) {
    EXPECT_GT(static_cast<double>(p.game()->EditF(i).Left()), rightOfProducts) << i;
    EXPECT_LE(p.game()->EditF(i).Top() + p.game()->EditF(i).Height(), g->hauteur) << i;
  }
  EXPECT_GE(g->h1 - 20 - 30, 0);
}
