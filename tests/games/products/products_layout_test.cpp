// The three puzzles laid out on a 1920 × 1080 screen, where every position is a whole number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/products/jeu_pr_cro.h"
#include "games/products/jeu_pr_cub.h"
#include "games/products/jeu_pr_lies.h"
#include "host/work_window.h"
#include "products_play.h"
#include "support/player.h"

namespace {

using Shapes::BasicPoint;

struct Field {
  std::int64_t left, top, width, height;
  bool operator==(const Field&) const = default;
};

Field Geometry(const platform::TextField& f) {
  return {f.Left(), f.Top(), f.Width(), f.Height()};
}

}  // namespace

TEST(ProductsLayout, CrossedProductsWithItsPanel) {
  player::Player p(1);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits croisés"}));
  ASSERT_TRUE(p.pick({"Nombres", "Entiers de 1 à 9 ou de 2 à 13"}));
  ASSERT_TRUE(p.pick({"Taille", "3x4"}));
  auto g = std::dynamic_pointer_cast<Torvex::JeuPrCro>(App().currentjeu);
  ASSERT_LE(g->cmax(), 9999);  // at most 13 · 12 · 11
  EXPECT_EQ(g->cot, 80);
  EXPECT_EQ(g->G1->Qu(0, 0)->center, BasicPoint(520, 280));  // grid from (480, 240)
  EXPECT_EQ(g->G3->Qu(0)->center, BasicPoint(520, 520));     // products from (480, 480)
  EXPECT_EQ(g->G4->Qu(0)->center, BasicPoint(880, 280));     // from (840, 240)
  EXPECT_EQ(g->G2->Qu(0)->center, BasicPoint(500, 740));     // reserve from (480, 720)
  EXPECT_EQ(g->G2->Cardinal, 12);
  const std::int64_t tops[] = {240, 293, 346, 400, 453, 506, 560};
  for (std::int64_t i = 0; i < 7; ++i) {
    EXPECT_EQ(Geometry(p.game()->EditF(i)), (Field{1000, tops[i], 120, 40})) << i;
    EXPECT_EQ(g->astring(i)->X, 1160);
    EXPECT_NEAR(g->astring(i)->Y, 240 + 160.0 * static_cast<double>(i) / 3, 1e-9);
  }

  // A column product above 9999 widens the cells.
  const auto open = [](player::Player& q) {
    q.pick({"Torvex Arithmétiques", "Produits croisés"});
    q.pick({"Nombres", "Premiers de 2 à 23 ou de 2 à 37"});
    q.pick({"Taille", "3x4"});
    return std::dynamic_pointer_cast<Torvex::JeuPrCro>(App().currentjeu);
  };
  std::uint64_t seed = 1;
  for (; seed < 50; ++seed) {
    player::Player probe(seed);
    if (open(probe)->cmax() > 9999) break;
  }
  player::Player q(seed);
  g = open(q);
  ASSERT_GT(g->cmax(), 9999);
  EXPECT_EQ(g->cot, 100);
  EXPECT_EQ(g->h0, 160);
  EXPECT_EQ(g->G4->Qu(0)->center, BasicPoint(980, 210));  // from (930, 160)
  EXPECT_EQ(Geometry(q.game()->EditF(2)), (Field{1130, 293, 150, 50}));
  EXPECT_EQ(g->astring(0)->X, 1330);
}

TEST(ProductsLayout, CubeNetsAndVertices) {
  const struct {
    const char* net;
    std::vector<BasicPoint> centres;
  } cases[] = {
      {"Type 1", {{384, 432}, {564, 432}, {474, 432}, {654, 432}, {474, 522}, {474, 342}}},
      {"Type 2", {{474, 432}, {654, 342}, {564, 432}, {384, 432}, {744, 342}, {564, 342}}},
      {"Type 3", {{384, 432}, {564, 342}, {474, 432}, {564, 252}, {654, 252}, {474, 342}}},
  };
  std::vector<std::int64_t> faces;
  for (const auto& c : cases) {
    player::Player p(3);
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits en cube"}));
    ASSERT_TRUE(p.pick({"Développement", c.net}));
    auto g = std::dynamic_pointer_cast<Torvex::JeuPrCub>(App().currentjeu);
    for (std::int64_t n = 0; n < 6; ++n)
      EXPECT_EQ(g->bq(n), c.centres[static_cast<std::size_t>(n)]);
    // The same puzzle shows the same product on the same face with every net.
    std::vector<std::int64_t> shown;
    for (std::int64_t n = 0; n < 6; ++n) shown.push_back(play::Shown(*g->Devel->snl(n)));
    if (faces.empty()) faces = shown;
    EXPECT_EQ(shown, faces);

    const BasicPoint expected[] = {{1010, 590}, {1260, 590}, {1135, 465}, {1385, 465},
                                   {1010, 340}, {1260, 340}, {1135, 215}, {1385, 215}};
    for (std::int64_t i = 0; i <= 1; ++i)
      for (std::int64_t j = 0; j <= 1; ++j)
        for (std::int64_t k = 0; k <= 1; ++k)
          EXPECT_EQ(g->bp(Torvex::Products::Vertex(i, j, k)), expected[i + 2 * j + 4 * k]);
    EXPECT_EQ(g->G2->Qu(0)->center, BasicPoint(788, 884));
    EXPECT_EQ(g->sommetSous(988, 568), 0);
    EXPECT_EQ(g->sommetSous(1032, 612), 0);
    EXPECT_EQ(g->sommetSous(1033, 590), -1);
  }
}

TEST(ProductsLayout, LinkedProductsAndTheSharedCorner) {
  player::Player p(5);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits liés"}));
  ASSERT_TRUE(p.pick({"Taille", "5x5"}));
  auto g = std::dynamic_pointer_cast<Torvex::JeuPrLies>(App().currentjeu);
  EXPECT_EQ(g->bp0, BasicPoint(384, 160));
  EXPECT_EQ(g->bp1, BasicPoint(784, 560));
  EXPECT_EQ(g->G3(2)->Qu(0)->center, BasicPoint(808, 344));  // row 2: from (784, 320), cells 48
  EXPECT_EQ(g->G3(2)->Qu(3)->center, BasicPoint(952, 344));
  EXPECT_EQ(g->G4(1)->Qu(3)->center, BasicPoint(488, 728));  // column 1: from (464, 560)
  EXPECT_EQ(g->G2->Qu(9)->center, BasicPoint(1164, 580));    // reserve up to x 1184
  // The corner that the last grid cell and the first reserve cell share picks up 1.
  p.press(784, 560);
  EXPECT_EQ(g->travel, 1);
  p.release(744, 520);
  EXPECT_EQ(g->data4(4, 4), 1);
}

TEST(ProductsLayout, NeighbouringHundredsStayApart) {
  player::Player p(5);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits liés"}));
  ASSERT_TRUE(p.pick({"Taille", "4x4"}));
  auto g = std::dynamic_pointer_cast<Torvex::JeuPrLies>(App().currentjeu);
  g->prodli(0, 0) = g->prodli(0, 1) = 100;  // the products of 10, 10, 10
  g->prodli(0, 2) = 90;
  g->layout();
  const auto& row = *g->G3(0);
  EXPECT_LT(row.snl(0)->TextSize, 30);
  EXPECT_EQ(g->G3(3)->snl(0)->TextSize, row.snl(0)->TextSize);  // all rows alike
  for (std::int64_t k = 0; k + 1 < 3; ++k) {
    const double right = row.snl(k)->X + row.snl(k)->textWidth() / 2;
    const double left = row.snl(k + 1)->X - row.snl(k + 1)->textWidth() / 2;
    EXPECT_GE(left - right, 5.9) << k;
  }
  // A hundred between two products of two digits, and so neither beside another nor against
  // the grid, keeps its size.
  g->prodli(0, 0) = 90;
  g->layout();
  EXPECT_EQ(g->G3(0)->snl(0)->TextSize, 30);
}
