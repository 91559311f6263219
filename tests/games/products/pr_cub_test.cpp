#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/products/jeu_pr_cub.h"
#include "products_play.h"
#include "support/player.h"

namespace {

using Torvex::JeuPrCub;

constexpr const char* kTout = "Félicitations, tout est correct";
constexpr const char* kDifferente =
    "Félicitations, votre solution est correcte et différente de la mienne!";
constexpr const char* kDesole = "Désolé, la solution n'est pas correcte";
constexpr const char* kEntiers = "Entiers de 1 à 8";
constexpr const char* kPremiers = "Premiers de 2 à 19";
constexpr std::int64_t kVide = Shapes::kVide;

std::shared_ptr<JeuPrCub> Game() {
  return std::dynamic_pointer_cast<JeuPrCub>(App().currentjeu);
}

std::shared_ptr<JeuPrCub> Open(player::Player& p, const std::string& net,
                               const std::string& level) {
  EXPECT_TRUE(p.pick({"Torvex Arithmétiques", "Produits en cube"}));
  EXPECT_TRUE(p.pick({"Nombres", level}));
  EXPECT_TRUE(p.pick({"Développement", net}));
  EXPECT_EQ(p.dialogTexts(), "");
  return Game();
}

std::vector<std::int64_t> Reserve(const JeuPrCub& g) {
  std::vector<std::int64_t> v;
  for (std::int64_t k = 0; k < g.G2->Cardinal; ++k) v.push_back(play::Shown(*g.G2->snl(k)));
  return v;
}

/// The six face products as the net shows them, square n for face n.
std::vector<std::int64_t> Net(const JeuPrCub& g) {
  std::vector<std::int64_t> v;
  for (std::int64_t n = 0; n < 6; ++n) v.push_back(play::Shown(*g.Devel->snl(n)));
  return v;
}

std::vector<std::int64_t> VertexLabels(const JeuPrCub& g) {
  std::vector<std::int64_t> v;
  for (std::int64_t n = 0; n < 8; ++n) v.push_back(play::Shown(*g.strdata(n)));
  return v;
}

Shapes::BasicPoint ReserveCell(const JeuPrCub& g, std::int64_t v) {
  for (std::int64_t k = 0; k < g.G2->Cardinal; ++k)
    if (play::Shown(*g.G2->snl(k)) == v) return g.G2->Qu(k)->center;
  ADD_FAILURE() << v << " is not in the reserve";
  return {};
}

/// Drags each factor onto its vertex; kVide leaves the vertex alone.
void Enter(player::Player& p, const JeuPrCub& g, const std::vector<std::int64_t>& cube) {
  for (std::size_t n = 0; n < cube.size(); ++n)
    if (cube[n] != kVide)
      play::Drag(p, ReserveCell(g, cube[n]), g.bp(static_cast<std::int64_t>(n)));
}

std::string Verdict(player::Player& p) {
  p.dialogTexts();
  EXPECT_TRUE(p.pick({"Jeu", "Valider"}));
  return p.dialogTexts();
}

bool IsHidden(const JeuPrCub& g, const std::vector<std::int64_t>& cube) {
  return g.resu.vec() == cube;
}

}  // namespace

TEST(JeuPrCub, SolvedThroughDragsWithEveryNetAndLevel) {
  for (const char* net : {"Type 1", "Type 2", "Type 3"})
    for (const char* level : {kEntiers, kPremiers}) {
      SCOPED_TRACE(std::string(net) + " " + level);
      player::Player p(31);
      auto g = Open(p, net, level);
      ASSERT_TRUE(g);
      EXPECT_TRUE(p.checked({"Développement", net}));
      EXPECT_TRUE(p.checked({"Nombres", level}));
      const auto solutions = play::SolveCube(Reserve(*g), Net(*g));
      ASSERT_FALSE(solutions.empty());
      if (std::string(level) == kPremiers) {
        EXPECT_EQ(solutions.size(), 1u);
      }
      Enter(p, *g, solutions[0]);
      EXPECT_EQ(VertexLabels(*g), solutions[0]);
      EXPECT_EQ(Reserve(*g), std::vector<std::int64_t>(8, kVide));
      EXPECT_EQ(Verdict(p), IsHidden(*g, solutions[0]) ? kTout : kDifferente);
    }
}

TEST(JeuPrCub, WrongIncompleteAndDifferentCubesGetTheirVerdicts) {
  std::uint64_t seed = 1;
  std::vector<std::vector<std::int64_t>> solutions;
  for (; seed < 100; ++seed) {
    player::Player probe(seed);
    auto g = Open(probe, "Type 1", kEntiers);
    solutions = play::SolveCube(Reserve(*g), Net(*g));
    if (solutions.size() >= 2) break;
  }
  ASSERT_GE(solutions.size(), 2u);
  player::Player p(seed);
  auto g = Open(p, "Type 1", kEntiers);
  const auto other = IsHidden(*g, solutions[0]) ? solutions[1] : solutions[0];
  Enter(p, *g, other);
  EXPECT_EQ(Verdict(p), kDifferente);
  EXPECT_TRUE(g->sol2 && !g->sol1);

  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_FALSE(g->sol1 || g->sol2 || g->drapvalid);
  EXPECT_EQ(Reserve(*g), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(VertexLabels(*g), std::vector<std::int64_t>(8, kVide));
  auto holed = other;
  holed[5] = kVide;
  Enter(p, *g, holed);
  EXPECT_EQ(Verdict(p), kDesole);

  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  const std::vector<std::int64_t> ordered{1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(std::ranges::find(solutions, ordered) == solutions.end());
  Enter(p, *g, ordered);
  EXPECT_EQ(Verdict(p), kDesole);
}

// As the help says: each pick of a net, the one in use too, starts a new game with another
// hidden cube, and the net shows that cube's own products; "Recommencer" keeps the cube.
TEST(JeuPrCub, EachPickOfANetDrawsAnotherCube) {
  player::Player p(7);
  auto g = Open(p, "Type 1", kEntiers);
  ASSERT_TRUE(g);
  for (const char* net : {"Type 2", "Type 3", "Type 3", "Type 1"}) {
    SCOPED_TRACE(net);
    const auto cube = g->resu.vec();
    const auto products = Net(*g);
    ASSERT_TRUE(p.pick({"Développement", net}));
    auto next = Game();
    ASSERT_TRUE(next && next != g);
    EXPECT_TRUE(p.checked({"Développement", net}));
    EXPECT_NE(next->resu.vec(), cube);
    EXPECT_NE(Net(*next), products);
    const auto solutions = play::SolveCube(Reserve(*next), Net(*next));
    EXPECT_NE(std::ranges::find(solutions, next->resu.vec()), solutions.end());
    g = next;
  }
  const auto cube = g->resu.vec();
  const auto products = Net(*g);
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  EXPECT_EQ(Game(), g);
  EXPECT_EQ(g->resu.vec(), cube);
  EXPECT_EQ(Net(*g), products);
}

TEST(JeuPrCub, FactorsMoveBetweenReserveAndVertices) {
  player::Player p(7);
  auto g = Open(p, "Type 1", kPremiers);
  using Products = std::vector<std::int64_t>;
  play::Drag(p, ReserveCell(*g, 7), g->bp(0));
  play::Drag(p, ReserveCell(*g, 13), g->bp(7));
  EXPECT_EQ(VertexLabels(*g), (Products{7, kVide, kVide, kVide, kVide, kVide, kVide, 13}));
  EXPECT_EQ(Reserve(*g)[3], kVide);

  // Onto a vertex that holds another factor: that one goes home, not to the vertex left.
  play::Drag(p, g->bp(7), g->bp(0));
  EXPECT_EQ(g->data(0), 13);
  EXPECT_EQ(g->data(7), kVide);
  EXPECT_EQ(Reserve(*g)[3], 7);
  // Beside the cube: home again.
  play::Drag(p, g->bp(0), {50, 50});
  EXPECT_EQ(Reserve(*g)[5], 13);
  EXPECT_EQ(g->data(0), kVide);
  // From a vertex to itself, and from one vertex to an empty one.
  play::Drag(p, ReserveCell(*g, 2), g->bp(3));
  play::Drag(p, g->bp(3), g->bp(3));
  EXPECT_EQ(g->data(3), 2);
  play::Drag(p, g->bp(3), g->bp(6));
  EXPECT_EQ(g->data(3), kVide);
  EXPECT_EQ(g->data(6), 2);

  // A release on a filled vertex with nothing in hand empties it.
  const auto empty = ReserveCell(*g, 5);  // first take 5 out so that its cell is empty
  play::Drag(p, empty, g->bp(1));
  p.press(std::llround(empty.x), std::llround(empty.y));
  p.drag(std::llround(g->bp(6).x), std::llround(g->bp(6).y));
  EXPECT_EQ(g->travel, kVide);
  p.release(std::llround(g->bp(6).x), std::llround(g->bp(6).y));
  EXPECT_EQ(g->data(6), kVide);
  EXPECT_EQ(Reserve(*g)[0], 2);
  EXPECT_EQ(g->data(1), 5);
}

TEST(JeuPrCub, TheFactorInHandIsShownUntilTheRelease) {
  player::Player p(7);
  auto g = Open(p, "Type 2", kEntiers);
  const auto from = ReserveCell(*g, 4);
  p.press(std::llround(from.x), std::llround(from.y));
  EXPECT_EQ(g->st->Text, "4");
  EXPECT_EQ(g->st->X, std::llround(from.x));  // under the pointer from the press on
  p.drag(200, 300);
  p.game()->Refresh(true);
  EXPECT_EQ(g->st->X, 200);
  EXPECT_EQ(g->st->Y, 300);
  EXPECT_EQ(g->travel, 4);
  EXPECT_TRUE(play::InkAbove(*p.game(), 200, 300));
  p.release(200, 300);
  EXPECT_FALSE(play::InkAbove(*p.game(), 200, 300));
  EXPECT_EQ(g->travel, kVide);
  EXPECT_EQ(Reserve(*g)[3], 4);

  // A second press before the release: the factor in hand goes home first.
  g->MouseDown(std::llround(from.x), std::llround(from.y));
  const auto six = ReserveCell(*g, 6);
  g->MouseDown(std::llround(six.x), std::llround(six.y));
  g->MouseUp(std::llround(g->bp(2).x), std::llround(g->bp(2).y));
  EXPECT_EQ(g->data(2), 6);
  EXPECT_EQ(Reserve(*g), (std::vector<std::int64_t>{1, 2, 3, 4, 5, kVide, 7, 8}));
}

TEST(JeuPrCub, VerticesAreTargetsBeforeAnyPaint) {
  player::Player p(7);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits en cube"}));
  // A game object that no paint has reached: it is not the current game.
  auto g = std::make_shared<JeuPrCub>();
  ASSERT_NE(App().currentjeu, g);
  const auto cell = g->G2->Qu(2)->center;
  g->MouseDown(std::llround(cell.x), std::llround(cell.y));
  g->MouseUp(std::llround(g->bp(5).x), std::llround(g->bp(5).y));
  EXPECT_EQ(g->data(5), 3);
}

TEST(JeuPrCub, LayoutOnAWideScreen) {
  // The screen of these tests is 1366 × 768; positions follow the screen's size.
  player::Player p(1);
  auto g = Open(p, "Type 1", kEntiers);
  EXPECT_EQ(g->bp(0), Shapes::BasicPoint(683 + 50, 384 + 50));
  EXPECT_EQ(g->bp(Torvex::Products::Vertex(1, 1, 1)),
            Shapes::BasicPoint(683 + 50 + 375, 384 + 50 - 375));
  // The hit square of a vertex: 44 pixels from its truncated corner, edges included.
  const auto v = g->bp(0);
  const auto x0 = static_cast<std::int64_t>(v.x - 22), y0 = static_cast<std::int64_t>(v.y - 22);
  EXPECT_EQ(g->sommetSous(x0, y0), 0);
  EXPECT_EQ(g->sommetSous(x0 + 44, y0 + 44), 0);
  EXPECT_EQ(g->sommetSous(x0 + 45, y0 + 22), -1);
  EXPECT_EQ(g->sommetSous(x0 - 1, y0 + 22), -1);
}

TEST(JeuPrCub, CodesLeftByOtherGames) {
  player::Player p(1);
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Produits en cube"}));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  EXPECT_EQ(App().Taille, 3);
  EXPECT_EQ(App().niveau, 3);
  EXPECT_TRUE(p.checked({"Développement", "Type 1"}));
  EXPECT_EQ(Reserve(*Game()), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  App().niveau = 5;  // left by a game with three levels: primes, as the last item
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  EXPECT_EQ(App().niveau, 5);
  EXPECT_EQ(Game()->Niveau, 4);
  EXPECT_TRUE(p.checked({"Nombres", kPremiers}));
  EXPECT_EQ(Reserve(*Game()), (std::vector<std::int64_t>{2, 3, 5, 7, 11, 13, 17, 19}));
  EXPECT_EQ(JeuPrCub::dx(999), 15);
  EXPECT_EQ(JeuPrCub::dx(1000), 10);
  EXPECT_EQ(JeuPrCub::dx(10000), 10);
  EXPECT_EQ(JeuPrCub::dx(10001), 3);
}
