// The three product puzzles on the screen that the test program runs on, at each of their sizes
// and levels: every part of the board whole, apart from the others and clear of the drawing
// area's edges, fresh and once the player has filled it in with drags; on a screen wide and
// high enough for it, the board as stated. With TORVEX_SHOTS naming a folder, a picture of
// every filled board is written there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "boards_check.h"
#include "games/products/jeu_pr_cro.h"
#include "games/products/jeu_pr_cub.h"
#include "games/products/jeu_pr_lies.h"
#include "support/player.h"

namespace {

std::string Ecran() {
  return std::to_string(App().wwidth) + "x" + std::to_string(App().hheight);
}

std::string Nom(const boards::Board& b) {
  std::string n = std::string(b.game) + "-" + b.size + "-" + b.level +
                  (b.cells == boards::Board::Cells::Wide ? "-larges-" : "-") + Ecran();
  for (char& c : n)
    if (c == ' ' || c == '\'') c = '-';
  return n;
}

}  // namespace

TEST(ProductsScreens, EveryBoardIsWholeApartAndClearOfTheEdges) {
  const char* dossier = std::getenv("TORVEX_SHOTS");
  for (const auto& b : boards::AllBoards()) {
    player::Player p(1);
    boards::CheckBoard(p, b, true, [&](WorkWindow& w) {
      if (dossier && *dossier) p.screenshot(w, std::string(dossier) + "/" + Nom(b) + ".png");
    });
  }
}

TEST(ProductsScreens, WhereTheStatedBoardFitsItIsKept) {
  {
    player::Player p(1);
    if (App().wwidth < 1366)
      GTEST_SKIP() << "the stated boards do not all fit a screen this narrow";
  }
  {
    player::Player p(1);
    const double W = static_cast<double>(App().wwidth);
    p.pick({"Torvex Arithmétiques", "Produits croisés"});
    p.pick({"Taille", "3x4"});
    auto g = std::dynamic_pointer_cast<Torvex::JeuPrCro>(App().currentjeu);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->cot, 80);
    EXPECT_EQ(g->w0, W / 4);
    EXPECT_EQ(g->w1, W / 4 + 6.5 * 80);
  }
  // The front face's square, in squares from the net's origin (0.2 W, 0.4 H), for each net.
  const struct {
    const char* net;
    double colonne;
  } nets[] = {{"Type 1", 1}, {"Type 2", 2}, {"Type 3", 1}};
  for (const auto& [net, colonne] : nets) {
    player::Player p(1);
    const double W = static_cast<double>(App().wwidth), H = static_cast<double>(App().hheight);
    p.pick({"Torvex Arithmétiques", "Produits en cube"});
    p.pick({"Développement", net});
    auto g = std::dynamic_pointer_cast<Torvex::JeuPrCub>(App().currentjeu);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->KC->bp, Shapes::BasicPoint(0.5 * W, H / 2)) << net;
    EXPECT_EQ(g->bq(2), Shapes::BasicPoint(0.2 * W + colonne * 90, 0.4 * H)) << net;
  }
  for (const char* size : {"3x3", "4x4", "5x5"}) {
    player::Player p(1);
    const double W = static_cast<double>(App().wwidth), H = static_cast<double>(App().hheight);
    p.pick({"Torvex Arithmétiques", "Produits liés"});
    p.pick({"Taille", size});
    auto g = std::dynamic_pointer_cast<Torvex::JeuPrLies>(App().currentjeu);
    ASSERT_TRUE(g);
    const double n = static_cast<double>(Torvex::nlig);
    EXPECT_EQ(g->bp0, Shapes::BasicPoint(W / 5, H / 3 - n * 80 / 2)) << size;
  }
}

TEST(ProductsScreens, AHundredNextToTheGridStaysApartFromIt) {
  player::Player p(5);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits liés"}));
  ASSERT_TRUE(p.pick({"Taille", "4x4"}));
  auto g = std::dynamic_pointer_cast<Torvex::JeuPrLies>(App().currentjeu);
  ASSERT_TRUE(g);
  g->prodli(0, 0) = 100;  // the product of 10 and 10, first beside the grid
  g->prodli(0, 1) = 9;
  g->layout();
  auto& w = *p.game();
  const int W = static_cast<int>(w.Width()), H = static_cast<int>(w.Height());
  EXPECT_GE(boards::Gap(boards::InkOf(*g->G1, W, H), boards::InkOf(*g->G3(0), W, H)),
            boards::kEcart);
}
