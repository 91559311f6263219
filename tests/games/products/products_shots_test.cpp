// Pictures of the three puzzles, partly filled, for a person to look at. Runs only when
// TORVEX_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "games/products/jeu_pr_cro.h"
#include "games/products/jeu_pr_cub.h"
#include "games/products/jeu_pr_lies.h"
#include "products_play.h"
#include "support/player.h"

namespace {

std::string Folder() {
  const char* f = std::getenv("TORVEX_SHOTS");
  return f ? f : "";
}

std::string Name(const std::string& game) {
  return Folder() + "/" + game + "-" + std::to_string(App().wwidth) + "x" +
         std::to_string(App().hheight) + ".png";
}

/// Drags the hidden numbers of the first `count` cells into place.
template <class G>
void FillGrid(player::Player& p, const G& g, const platform::Ints2D& resu, std::int64_t count) {
  std::int64_t c = 0;
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    for (std::int64_t j = 0; j < Torvex::ncol && c < count; ++j, ++c) {
      const std::int64_t v = resu(i, j);
      for (std::int64_t k = 0; k < g.G2->Cardinal; ++k)
        if (play::Shown(*g.G2->snl(k)) == v) {
          play::Drag(p, g.G2->Qu(k)->center, g.G1->Qu(i, j)->center);
          break;
        }
    }
}

}  // namespace

TEST(ProductShots, CrossedProducts) {
  if (Folder().empty()) GTEST_SKIP() << "TORVEX_SHOTS is not set";
  const struct {
    const char* size;
    const char* level;
    const char* name;
    bool wide;  // a column product above 9999, which widens the cells
  } cases[] = {{"3x3", "Entiers de 1 à 9 ou de 2 à 13", "cro-3x3-entiers", false},
               {"3x4", "Entiers de 1 à 9 ou de 2 à 13", "cro-3x4-entiers", false},
               {"3x4", "Premiers de 2 à 23 ou de 2 à 37", "cro-3x4-premiers", false},
               {"3x4", "Premiers de 2 à 23 ou de 2 à 37", "cro-3x4-premiers-larges", true}};
  for (const auto& c : cases) {
    const auto open = [&c](player::Player& q) {
      q.pick({"Torvex Arithmétiques", "Produits croisés"});
      q.pick({"Nombres", c.level});
      q.pick({"Taille", c.size});
      return std::dynamic_pointer_cast<Torvex::JeuPrCro>(App().currentjeu);
    };
    std::uint64_t seed = 12;
    while (c.wide && seed < 100) {
      player::Player probe(seed);
      if (open(probe)->cmax() > 9999) break;
      ++seed;
    }
    player::Player p(seed);
    auto g = open(p);
    ASSERT_TRUE(g);
    FillGrid(p, *g, g->resu, 7);
    if (std::string(c.size) == "3x4") {
      const char* typed[] = {"360", "765049", "33263", "17160", "1024", "12.7", "1"};
      for (int k = 0; k < 7; ++k) {
        p.type(k, typed[k]);
        p.pressReturn(k);
      }
    }
    std::int64_t k = 0;
    while (play::Shown(*g->G2->snl(k)) == Shapes::kVide) ++k;
    const auto from = g->G2->Qu(k)->center;
    p.press(std::llround(from.x), std::llround(from.y));
    p.drag(std::llround(from.x) + 60, std::llround(from.y) - 90);
    EXPECT_TRUE(p.screenshot(*p.game(), Name(c.name)));
    p.release(std::llround(from.x) + 60, std::llround(from.y) - 90);
  }
}

TEST(ProductShots, CubeProducts) {
  if (Folder().empty()) GTEST_SKIP() << "TORVEX_SHOTS is not set";
  const struct {
    const char* type;
    const char* level;
    const char* name;
  } cases[] = {{"Type 1", "Entiers de 1 à 8", "cub-type1"},
               {"Type 2", "Premiers de 2 à 19", "cub-type2"},
               {"Type 3", "Premiers de 2 à 19", "cub-type3"}};
  for (const auto& c : cases) {
    player::Player p(12);
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits en cube"}));
    ASSERT_TRUE(p.pick({"Nombres", c.level}));
    ASSERT_TRUE(p.pick({"Développement", c.type}));
    auto g = std::dynamic_pointer_cast<Torvex::JeuPrCub>(App().currentjeu);
    for (std::int64_t v = 0; v < 7; ++v) {
      const std::int64_t k = g->facteurs.indexOf(g->resu(v));
      play::Drag(p, g->G2->Qu(k)->center, g->bp(v));
    }
    const auto last = g->G2->Qu(g->facteurs.indexOf(g->resu(7)))->center;
    p.press(std::llround(last.x), std::llround(last.y));
    p.drag(std::llround(last.x) - 150, std::llround(last.y) - 80);
    EXPECT_TRUE(p.screenshot(*p.game(), Name(c.name)));
    p.release(std::llround(last.x) - 150, std::llround(last.y) - 80);
  }
}

TEST(ProductShots, LinkedProducts) {
  if (Folder().empty()) GTEST_SKIP() << "TORVEX_SHOTS is not set";
  const struct {
    const char* size;
    const char* level;
    const char* name;
  } cases[] = {{"3x3", "Produits dans l'ordre", "lies-3x3"},
               {"4x4", "Produits dans le désordre", "lies-4x4"},
               {"5x5", "Produits dans le désordre", "lies-5x5"}};
  for (const auto& c : cases) {
    player::Player p(12);
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits liés"}));
    ASSERT_TRUE(p.pick({"Nombres", c.level}));
    ASSERT_TRUE(p.pick({"Taille", c.size}));
    auto g = std::dynamic_pointer_cast<Torvex::JeuPrLies>(App().currentjeu);
    FillGrid(p, *g, g->resu, Torvex::nlig * Torvex::nlig - 2);
    const auto from = g->G2->Qu(9)->center;
    p.press(std::llround(from.x), std::llround(from.y));
    p.drag(std::llround(from.x) + 40, std::llround(from.y) + 70);
    EXPECT_TRUE(p.screenshot(*p.game(), Name(c.name)));
    p.release(std::llround(from.x) + 40, std::llround(from.y) + 70);
  }
}
