#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/products/jeu_pr_lies.h"
#include "products_play.h"
#include "support/player.h"

namespace {

using Torvex::JeuPrLies;

constexpr const char* kTout = "Félicitations, tout est correct";
constexpr const char* kDifferente =
    "Félicitations, votre solution est correcte et différente de la mienne!";
constexpr const char* kDesole = "Désolé, la solution n'est pas correcte";
constexpr const char* kOrdre = "Produits dans l'ordre";
constexpr const char* kDesordre = "Produits dans le désordre";
constexpr std::int64_t kVide = Shapes::kVide;

std::shared_ptr<JeuPrLies> Game() {
  return std::dynamic_pointer_cast<JeuPrLies>(App().currentjeu);
}

std::shared_ptr<JeuPrLies> Open(player::Player& p, const std::string& size,
                                const std::string& level) {
  EXPECT_TRUE(p.pick({"Torvex Arithmétiques", "Produits liés"}));
  EXPECT_TRUE(p.pick({"Nombres", level}));
  EXPECT_TRUE(p.pick({"Taille", size}));
  EXPECT_EQ(p.dialogTexts(), "");
  return Game();
}

/// The products shown right of each row and under each column.
struct Shown {
  play::Grid rows, cols;
};
Shown Read(const JeuPrLies& g) {
  Shown s;
  for (std::int64_t i = 0; i < Torvex::nlig; ++i) {
    s.rows.emplace_back();
    s.cols.emplace_back();
    for (std::int64_t k = 0; k + 1 < Torvex::nlig; ++k) {
      s.rows.back().push_back(play::Shown(*g.G3(i)->snl(k)));
      s.cols.back().push_back(play::Shown(*g.G4(i)->snl(k)));
    }
  }
  return s;
}

std::vector<play::Grid> Solve(const JeuPrLies& g, std::size_t limit = 16) {
  const Shown s = Read(g);
  return play::SolveLinked(static_cast<int>(Torvex::nlig), s.rows, s.cols, limit);
}

std::vector<std::int64_t> Reserve(const JeuPrLies& g) {
  std::vector<std::int64_t> v;
  for (std::int64_t k = 0; k < g.G2->Cardinal; ++k) v.push_back(play::Shown(*g.G2->snl(k)));
  return v;
}

Shapes::BasicPoint ReserveCell(const JeuPrLies& g, std::int64_t v) {
  return g.G2->Qu(v - 1)->center;
}
Shapes::BasicPoint Cell(const JeuPrLies& g, std::int64_t i, std::int64_t j) {
  return g.G1->Qu(i, j)->center;
}

void Enter(player::Player& p, const JeuPrLies& g, const play::Grid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i)
    for (std::size_t j = 0; j < grid.size(); ++j)
      if (grid[i][j] != kVide)
        play::Drag(p, ReserveCell(g, grid[i][j]),
                   Cell(g, static_cast<std::int64_t>(i), static_cast<std::int64_t>(j)));
}

play::Grid Labels(const JeuPrLies& g) {
  play::Grid v(static_cast<std::size_t>(Torvex::nlig));
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    for (std::int64_t j = 0; j < Torvex::ncol; ++j)
      v[static_cast<std::size_t>(i)].push_back(play::Shown(*g.G1->sn(i, j)));
  return v;
}

std::string Verdict(player::Player& p) {
  p.dialogTexts();
  EXPECT_TRUE(p.pick({"Jeu", "Valider"}));
  return p.dialogTexts();
}

bool IsHidden(const JeuPrLies& g, const play::Grid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i)
    for (std::size_t j = 0; j < grid.size(); ++j)
      if (g.resu(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j)) != grid[i][j])
        return false;
  return true;
}

const std::vector<std::int64_t> kUnADix{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

TEST(JeuPrLies, SolvedThroughDragsAtEverySizeAndLevel) {
  for (const char* size : {"3x3", "4x4", "5x5"})
    for (const char* level : {kOrdre, kDesordre}) {
      SCOPED_TRACE(std::string(size) + " " + level);
      player::Player p(41);
      auto g = Open(p, size, level);
      ASSERT_TRUE(g);
      EXPECT_TRUE(p.checked({"Taille", size}));
      EXPECT_TRUE(p.checked({"Nombres", level}));
      const auto solutions = Solve(*g, 1);
      ASSERT_EQ(solutions.size(), 1u);
      Enter(p, *g, solutions[0]);
      EXPECT_EQ(Labels(*g), solutions[0]);
      EXPECT_EQ(Reserve(*g), kUnADix);  // the reserve never runs out
      EXPECT_EQ(Verdict(p), IsHidden(*g, solutions[0]) ? kTout : kDifferente);
    }
}

TEST(JeuPrLies, ShuffledProductsAreThoseOfTheirOwnLine) {
  player::Player p(43);
  auto g = Open(p, "5x5", kDesordre);
  const Shown s = Read(*g);
  for (std::int64_t i = 0; i < 5; ++i) {
    std::vector<std::int64_t> row, col;
    for (std::int64_t k = 0; k < 4; ++k) {
      row.push_back(g->resu(i, k) * g->resu(i, k + 1));
      col.push_back(g->resu(k, i) * g->resu(k + 1, i));
    }
    auto shownRow = s.rows[static_cast<std::size_t>(i)];
    auto shownCol = s.cols[static_cast<std::size_t>(i)];
    std::ranges::sort(row);
    std::ranges::sort(col);
    std::ranges::sort(shownRow);
    std::ranges::sort(shownCol);
    EXPECT_EQ(shownRow, row);
    EXPECT_EQ(shownCol, col);
  }
}

TEST(JeuPrLies, WrongIncompleteAndDifferentGridsGetTheirVerdicts) {
  std::uint64_t seed = 1;
  std::vector<play::Grid> solutions;
  for (; seed < 200; ++seed) {
    player::Player probe(seed);
    solutions = Solve(*Open(probe, "3x3", kOrdre));
    if (solutions.size() >= 2) break;
  }
  ASSERT_GE(solutions.size(), 2u);
  player::Player p(seed);
  auto g = Open(p, "3x3", kOrdre);
  const auto other = IsHidden(*g, solutions[0]) ? solutions[1] : solutions[0];
  Enter(p, *g, other);
  EXPECT_EQ(Verdict(p), kDifferente);

  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_EQ(Labels(*g), play::Grid(3, std::vector<std::int64_t>(3, kVide)));
  auto holed = other;
  holed[1][2] = kVide;
  Enter(p, *g, holed);
  EXPECT_EQ(Verdict(p), kDesole);

  // One number off: the grid is wrong.
  auto wrong = other;
  wrong[1][2] = other[1][2] == 10 ? 9 : other[1][2] + 1;
  Enter(p, *g, wrong);
  ASSERT_TRUE(std::ranges::find(solutions, wrong) == solutions.end());
  EXPECT_EQ(Verdict(p), kDesole);
}

TEST(JeuPrLies, TheReserveNeverRunsOutAndAPressEmptiesACell) {
  player::Player p(44);
  auto g = Open(p, "4x4", kOrdre);
  play::Drag(p, ReserveCell(*g, 7), Cell(*g, 0, 0));
  play::Drag(p, ReserveCell(*g, 7), Cell(*g, 0, 1));
  EXPECT_EQ(g->data4(0, 0), 7);
  EXPECT_EQ(g->data4(0, 1), 7);
  EXPECT_EQ(Reserve(*g), kUnADix);
  // A release on a filled cell replaces its number.
  play::Drag(p, ReserveCell(*g, 3), Cell(*g, 0, 0));
  EXPECT_EQ(g->data4(0, 0), 3);
  // A press on a filled cell empties it and carries nothing away.
  play::Drag(p, Cell(*g, 0, 1), Cell(*g, 2, 2));
  EXPECT_EQ(g->data4(0, 1), kVide);
  EXPECT_EQ(g->data4(2, 2), kVide);
  EXPECT_EQ(Labels(*g)[0][1], kVide);
  // Released outside the grid or on the reserve: nothing is placed.
  play::Drag(p, ReserveCell(*g, 5), {20, 20});
  play::Drag(p, ReserveCell(*g, 5), ReserveCell(*g, 6));
  for (const auto& row : Labels(*g))
    for (auto v : row) EXPECT_TRUE(v == kVide || v == 3);
}

TEST(JeuPrLies, TheNumberInHandFollowsThePointerUntilTheRelease) {
  player::Player p(44);
  auto g = Open(p, "3x3", kDesordre);
  const auto from = ReserveCell(*g, 9);
  p.press(std::llround(from.x), std::llround(from.y));
  p.drag(150, 120);
  p.game()->Refresh(true);
  EXPECT_EQ(g->G1->st->Text, "9");
  EXPECT_EQ(g->G1->st->X, 150);
  EXPECT_TRUE(play::InkAbove(*p.game(), 150, 120));
  p.release(150, 120);
  EXPECT_FALSE(play::InkAbove(*p.game(), 150, 120));
  EXPECT_EQ(g->G1->st->Text, "");
  EXPECT_EQ(g->travel, kVide);
  // A press while 9 is still in hand: 9 is dropped, 4 is taken.
  g->MouseDown(std::llround(from.x), std::llround(from.y));
  const auto four = ReserveCell(*g, 4);
  g->MouseDown(std::llround(four.x), std::llround(four.y));
  g->MouseUp(std::llround(Cell(*g, 1, 1).x), std::llround(Cell(*g, 1, 1).y));
  EXPECT_EQ(g->data4(1, 1), 4);
  EXPECT_EQ(Reserve(*g), kUnADix);
}

TEST(JeuPrLies, RestartKeepsTheProductsAndLeftoverLevelsAreShuffled) {
  player::Player p(45);
  auto g = Open(p, "4x4", kDesordre);
  const Shown before = Read(*g);
  play::Drag(p, ReserveCell(*g, 2), Cell(*g, 1, 1));
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_EQ(Read(*g).rows, before.rows);
  EXPECT_EQ(Read(*g).cols, before.cols);
  EXPECT_EQ(g->data4(1, 1), kVide);

  App().niveau = 5;  // left by a game with three levels
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  g = Game();
  EXPECT_EQ(App().niveau, 5);
  EXPECT_EQ(g->Niveau, 4);
  EXPECT_TRUE(p.checked({"Nombres", kDesordre}));
  for (const auto& row : Read(*g).rows)
    for (auto v : row) EXPECT_GE(v, 1);  // the products are shown, not left at 0
}
