#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/products/jeu_pr_cro.h"
#include "host/work_window.h"
#include "products_play.h"
#include "support/player.h"

namespace {

using Torvex::JeuPrCro;

constexpr const char* kTout = "Félicitations, tout est correct";
constexpr const char* kDifferente =
    "Félicitations, votre solution est correcte et différente de la mienne!";
constexpr const char* kDesole = "Désolé, la solution n'est pas correcte";

std::shared_ptr<JeuPrCro> Game() {
  return std::dynamic_pointer_cast<JeuPrCro>(App().currentjeu);
}

/// Opens the game and starts a puzzle of the given size and level.
std::shared_ptr<JeuPrCro> Open(player::Player& p, const std::string& size,
                               const std::string& level) {
  EXPECT_TRUE(p.pick({"Torvex Arithmétiques", "Produits croisés"}));
  EXPECT_TRUE(p.pick({"Nombres", level}));
  EXPECT_TRUE(p.pick({"Taille", size}));
  EXPECT_EQ(p.dialogTexts(), "");
  return Game();
}

/// What the screen shows: the reserve, the row products and the column products.
struct Shown {
  std::vector<std::int64_t> reserve, rows, cols;
};
Shown Read(const JeuPrCro& g) {
  Shown s;
  for (std::int64_t k = 0; k < g.G2->Cardinal; ++k) s.reserve.push_back(play::Shown(*g.G2->snl(k)));
  for (std::int64_t i = 0; i <= g.G4->h; ++i) s.rows.push_back(play::Shown(*g.G4->snl(i)));
  for (std::int64_t j = 0; j < g.G3->Cardinal; ++j) s.cols.push_back(play::Shown(*g.G3->snl(j)));
  return s;
}

std::vector<play::Grid> Solve(const JeuPrCro& g, std::size_t limit = 16) {
  const Shown s = Read(g);
  return play::SolveCrossed(s.reserve, static_cast<int>(s.rows.size()),
                            static_cast<int>(s.cols.size()), s.rows, s.cols, limit);
}

Shapes::BasicPoint ReserveCell(const JeuPrCro& g, std::int64_t v) {
  for (std::int64_t k = 0; k < g.G2->Cardinal; ++k)
    if (play::Shown(*g.G2->snl(k)) == v) return g.G2->Qu(k)->center;
  ADD_FAILURE() << v << " is not in the reserve";
  return {};
}

Shapes::BasicPoint Cell(const JeuPrCro& g, std::int64_t i, std::int64_t j) {
  return g.G1->Qu(i, j)->center;
}

/// Drags every number of the grid from the reserve to its cell; kVide cells are left empty.
void Enter(player::Player& p, const JeuPrCro& g, const play::Grid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i)
    for (std::size_t j = 0; j < grid[i].size(); ++j)
      if (grid[i][j] != Shapes::kVide)
        play::Drag(p, ReserveCell(g, grid[i][j]),
                   Cell(g, static_cast<std::int64_t>(i), static_cast<std::int64_t>(j)));
}

std::string Verdict(player::Player& p) {
  p.dialogTexts();
  EXPECT_TRUE(p.pick({"Jeu", "Valider"}));
  return p.dialogTexts();
}

bool IsHidden(const JeuPrCro& g, const play::Grid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i)
    for (std::size_t j = 0; j < grid[i].size(); ++j)
      if (g.resu(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j)) != grid[i][j])
        return false;
  return true;
}

std::vector<std::int64_t> Labels(const JeuPrCro& g) {
  std::vector<std::int64_t> v;
  for (std::int64_t i = 0; i < Torvex::nlig; ++i)
    for (std::int64_t j = 0; j < Torvex::ncol; ++j) v.push_back(play::Shown(*g.G1->sn(i, j)));
  return v;
}

}  // namespace

TEST(JeuPrCro, FirstGameAfterStartIsThreeByThreeWithOneToNine) {
  player::Player p(4);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits croisés"}));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  auto g = Game();
  ASSERT_TRUE(g);
  EXPECT_EQ(App().Taille, 3);
  EXPECT_EQ(App().niveau, 3);
  EXPECT_TRUE(p.checked({"Taille", "3x3"}));
  EXPECT_TRUE(p.checked({"Nombres", "Entiers de 1 à 9 ou de 2 à 13"}));
  EXPECT_EQ(Read(*g).reserve, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(g->astring(0));
}

TEST(JeuPrCro, SolvedThroughDragsAtEverySizeAndLevel) {
  const struct {
    const char* size;
    const char* level;
    std::vector<std::int64_t> reserve;
  } cases[] = {
      {"3x3", "Entiers de 1 à 9 ou de 2 à 13", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"3x4", "Entiers de 1 à 9 ou de 2 à 13", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"3x3", "Premiers de 2 à 23 ou de 2 à 37", {2, 3, 5, 7, 11, 13, 17, 19, 23}},
      {"3x4", "Premiers de 2 à 23 ou de 2 à 37", {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.level);
    player::Player p(21);
    auto g = Open(p, c.size, c.level);
    ASSERT_TRUE(g);
    EXPECT_TRUE(p.checked({"Taille", c.size}));
    EXPECT_TRUE(p.checked({"Nombres", c.level}));
    ASSERT_EQ(Read(*g).reserve, c.reserve);
    const auto solutions = Solve(*g, 1);
    ASSERT_EQ(solutions.size(), 1u);
    Enter(p, *g, solutions[0]);
    for (auto v : Read(*g).reserve) EXPECT_EQ(v, Shapes::kVide);  // the reserve is empty
    EXPECT_EQ(Verdict(p), IsHidden(*g, solutions[0]) ? kTout : kDifferente);
    // The verdict changes nothing: asked again, it is the same.
    EXPECT_EQ(Verdict(p), IsHidden(*g, solutions[0]) ? kTout : kDifferente);
  }
}

TEST(JeuPrCro, PrimeGridsHaveOneSolution) {
  for (const char* size : {"3x3", "3x4"}) {
    player::Player p(8);
    auto g = Open(p, size, "Premiers de 2 à 23 ou de 2 à 37");
    const auto solutions = Solve(*g);
    ASSERT_EQ(solutions.size(), 1u) << size;
    EXPECT_TRUE(IsHidden(*g, solutions[0]));
    for (std::int64_t j = 0; j < Torvex::ncol; ++j) EXPECT_LE(g->col(j), 29 * 31 * 37);
  }
}

TEST(JeuPrCro, WrongIncompleteAndDifferentGridsGetTheirVerdicts) {
  // A puzzle with more than one solution, found from what is shown.
  std::uint64_t seed = 1;
  std::vector<play::Grid> solutions;
  for (; seed < 200; ++seed) {
    player::Player probe(seed);
    solutions = Solve(*Open(probe, "3x3", "Entiers de 1 à 9 ou de 2 à 13"));
    if (solutions.size() >= 2) break;
  }
  ASSERT_GE(solutions.size(), 2u);

  player::Player p(seed);
  auto g = Open(p, "3x3", "Entiers de 1 à 9 ou de 2 à 13");
  const play::Grid other = IsHidden(*g, solutions[0]) ? solutions[1] : solutions[0];
  Enter(p, *g, other);
  EXPECT_EQ(Verdict(p), kDifferente);
  EXPECT_TRUE(g->sol2);
  EXPECT_FALSE(g->sol1);

  // Without its 1, the grid is incomplete.
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  play::Grid holed = other;
  for (auto& row : holed)
    for (auto& v : row)
      if (v == 1) v = Shapes::kVide;
  Enter(p, *g, holed);
  EXPECT_EQ(Verdict(p), kDesole);

  // The numbers in reserve order are no solution of this puzzle.
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  const play::Grid ordered = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  ASSERT_TRUE(std::ranges::find(solutions, ordered) == solutions.end());
  Enter(p, *g, ordered);
  EXPECT_EQ(Verdict(p), kDesole);
  ASSERT_TRUE(p.pick({"Jeu", "Valider"}));  // and an empty grid, after a restart
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_EQ(Verdict(p), kDesole);
}

TEST(JeuPrCro, RestartKeepsThePuzzleAndEmptiesTheGrid) {
  player::Player p(5);
  auto g = Open(p, "3x4", "Entiers de 1 à 9 ou de 2 à 13");
  const Shown before = Read(*g);
  play::Drag(p, ReserveCell(*g, 7), Cell(*g, 1, 1));
  p.type(2, "360");
  p.pressReturn(2);
  ASSERT_EQ(g->astring(2)->Text, "(2^3).(3^2).5");
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_EQ(Read(*g).rows, before.rows);
  EXPECT_EQ(Read(*g).cols, before.cols);
  EXPECT_EQ(Read(*g).reserve, before.reserve);
  for (auto v : Labels(*g)) EXPECT_EQ(v, Shapes::kVide);
  for (std::int64_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(p.game()->EditF(i).Visible());
    EXPECT_FALSE(p.game()->EditF(i).ReadOnly());
    EXPECT_EQ(p.game()->EditF(i).Text(), "");
    EXPECT_EQ(g->astring(i)->Text, "");
  }
}

TEST(JeuPrCro, NumbersMoveBetweenReserveAndGridAndGoHome) {
  player::Player p(6);
  auto g = Open(p, "3x3", "Entiers de 1 à 9 ou de 2 à 13");
  const auto home = [&](std::int64_t v) { return play::Shown(*g->G2->snl(v - 1)); };
  play::Drag(p, ReserveCell(*g, 4), Cell(*g, 0, 0));
  play::Drag(p, ReserveCell(*g, 9), Cell(*g, 2, 2));
  EXPECT_EQ(home(4), Shapes::kVide);
  EXPECT_EQ(g->cases(0, 0), 4);

  // Onto a filled cell: 9 replaces 4, and 4 goes home, not to 9's cell.
  play::Drag(p, Cell(*g, 2, 2), Cell(*g, 0, 0));
  EXPECT_EQ(g->cases(0, 0), 9);
  EXPECT_EQ(g->cases(2, 2), Shapes::kVide);
  EXPECT_EQ(home(4), 4);
  // From the reserve onto a filled cell.
  play::Drag(p, ReserveCell(*g, 2), Cell(*g, 0, 0));
  EXPECT_EQ(g->cases(0, 0), 2);
  EXPECT_EQ(home(9), 9);
  // Out of the grid, and from the reserve to nowhere.
  play::Drag(p, Cell(*g, 0, 0), {10, 10});
  EXPECT_EQ(home(2), 2);
  play::Drag(p, ReserveCell(*g, 5), ReserveCell(*g, 8));
  EXPECT_EQ(home(5), 5);
  EXPECT_EQ(home(8), 8);
  // To a cell and back onto itself.
  play::Drag(p, ReserveCell(*g, 3), Cell(*g, 1, 2));
  play::Drag(p, Cell(*g, 1, 2), Cell(*g, 1, 2));
  EXPECT_EQ(g->cases(1, 2), 3);
  EXPECT_EQ(Labels(*g), (std::vector<std::int64_t>{Shapes::kVide, Shapes::kVide, Shapes::kVide,
                                                   Shapes::kVide, Shapes::kVide, 3, Shapes::kVide,
                                                   Shapes::kVide, Shapes::kVide}));
  // A press on an empty cell carries nothing.
  play::Drag(p, Cell(*g, 0, 1), Cell(*g, 1, 2));
  EXPECT_EQ(g->cases(1, 2), 3);
  EXPECT_EQ(g->travel, Shapes::kVide);
}

TEST(JeuPrCro, TheNumberInHandFollowsThePointerUntilTheRelease) {
  player::Player p(6);
  auto g = Open(p, "3x3", "Entiers de 1 à 9 ou de 2 à 13");
  const auto from = ReserveCell(*g, 6);
  p.press(std::llround(from.x), std::llround(from.y));
  p.drag(300, 200);
  p.game()->Refresh(true);  // a repaint that no drag asked for
  EXPECT_EQ(g->G1->st->Text, "6");
  EXPECT_EQ(g->G1->st->X, 300);
  EXPECT_EQ(g->G1->st->Y, 200);
  EXPECT_TRUE(play::InkAbove(*p.game(), 300, 200));  // drawn there on any repaint
  p.release(300, 200);
  EXPECT_EQ(g->G1->st->Text, "");
  EXPECT_FALSE(play::InkAbove(*p.game(), 300, 200));
  EXPECT_EQ(g->travel, Shapes::kVide);

  // A press that comes while a number is still in hand sends that number home first.
  const auto c = Cell(*g, 1, 1);
  const auto six = ReserveCell(*g, 6);
  g->MouseDown(std::llround(six.x), std::llround(six.y));
  const auto seven = ReserveCell(*g, 7);
  g->MouseDown(std::llround(seven.x), std::llround(seven.y));
  g->MouseUp(std::llround(c.x), std::llround(c.y));
  EXPECT_EQ(g->cases(1, 1), 7);
  EXPECT_EQ(play::Shown(*g->G2->snl(5)), 6);
  EXPECT_EQ(play::Shown(*g->G2->snl(6)), Shapes::kVide);
}

TEST(JeuPrCro, FactorisationPanel) {
  player::Player p(3);
  auto g = Open(p, "3x4", "Premiers de 2 à 23 ou de 2 à 37");
  for (std::int64_t i = 0; i < 7; ++i) ASSERT_TRUE(p.game()->EditF(i).Visible());
  const struct {
    std::int64_t field;
    const char* typed;
    const char* line;
  } cases[] = {
      {3, "360", "(2^3).(3^2).5"},
      {3, "+360", "(2^3).(3^2).5"},  // a leading "+" and blanks are read
      {1, " +8 ", "(2^3)"},
      {3, "30", "2.3.5"},
      {0, "37", "37"},
      {1, "8", "(2^3)"},
      {2, "12.7", ""},  // no whole number, no factorisation
      {2, "12abc", ""},
      {4, "33263", "29.31.37"},
      {5, "614889782588491410", "2.3.5.7.11.13.17.19.23.29.31.37.41.43.47"},
      {6, "9223372036854775807", "(7^2).73.127.337.92737.649657"},
      {0, "1", ""},
      {1, "0", ""},
      {2, "-12", ""},
      {4, "douze", ""},
      {6, "99999999999999999999", ""},
  };
  for (const auto& c : cases) {
    p.clearField(c.field);
    p.type(c.field, c.typed);
    p.pressReturn(c.field);
    EXPECT_EQ(g->ligneEcrite(c.field), c.line) << c.typed;
    EXPECT_EQ(p.game()->EditF(c.field).Text(), c.typed);  // the field keeps its text
  }
  EXPECT_EQ(g->astring(3)->Text, "2.3.5");  // untouched by the other fields
  EXPECT_EQ(g->factor(5, 14), 47);
  EXPECT_EQ(g->expo(6, 0), 2);

  // A 3 × 3 puzzle hides the panel, and so does closing the window.
  ASSERT_TRUE(p.pick({"Taille", "3x3"}));
  for (std::int64_t i = 0; i < 7; ++i) EXPECT_FALSE(p.game()->EditF(i).Visible());
  ASSERT_TRUE(p.pick({"Taille", "3x4"}));
  EXPECT_TRUE(p.game()->EditF(6).Visible());
  auto w = p.game();
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  for (std::int64_t i = 0; i < 7; ++i) EXPECT_FALSE(w->EditF(i).Visible());
}

TEST(JeuPrCro, LeftoverCodesFromOtherGames) {
  player::Player p(2);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits croisés"}));
  App().Taille = 5;  // as a game with three sizes leaves it
  App().niveau = 5;
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  auto g = Game();
  ASSERT_TRUE(g);
  EXPECT_EQ(App().Taille, 5);  // kept for the next game with a third size
  EXPECT_EQ(Torvex::ncol, 4);
  EXPECT_TRUE(p.checked({"Taille", "3x4"}));
  EXPECT_EQ(App().niveau, 5);
  EXPECT_EQ(g->Niveau, 4);  // a level 5 is played and checked as the last item: primes
  EXPECT_TRUE(p.checked({"Nombres", "Premiers de 2 à 23 ou de 2 à 37"}));
  EXPECT_FALSE(p.checked({"Nombres", "Entiers de 1 à 9 ou de 2 à 13"}));
  EXPECT_EQ(Read(*g).reserve.back(), 37);
  EXPECT_TRUE(p.game()->EditF(0).Visible());
  // The panel of the 3x4 grid in play goes with the game.
  auto w = p.game();
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  for (std::int64_t i = 0; i < 7; ++i) EXPECT_FALSE(w->EditF(i).Visible());
}
